#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

class ImageFadeAnimation;

namespace Engine {
class RectTransform;
struct PointerEventData;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

// The striker's placement slider: a handle that follows the finger along a horizontal track and
// reports where it is from 0 to 1, with a press-and-release scale animation and the actions the
// players hook onto a press and a release. The track takes touches only while the player's
// tap-to-place setting is on.
class SliderCustom : public Engine::Component {
public:
    bool isInteractable = true;
    Engine::Ref<Engine::RectTransform> rtSlider;
    Engine::Ref<Engine::RectTransform> rtHandle;
    // The last value, normally 0 to 1 (SetValue keeps what it is given).
    float value = 0.0f;
    Engine::Ref<Engine::UI::Image> sliderBg;
    // Every pointer-driven change, and the final value on release.
    Engine::Event<float> onValueChanged;
    Engine::Event<float> onValueChangedComplete;
    Engine::Event<> onPointerDown;
    // Called in order after every accepted press and every accepted release.
    Engine::Event<> actionsToCallOnDown;
    Engine::Event<> actionsToCallOnUp;
    Engine::Ref<::ImageFadeAnimation> imageFadeAnimation;
    bool doAnim = true;
    bool isPointerDown = false;
    Engine::Ref<Engine::GameObject> targetAnim;
    Engine::Vector3 minScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 maxScale{1.0f, 1.0f, 1.0f};
    Engine::AnimationCurve scaleUpCurve;
    Engine::AnimationCurve scaleDownCurve;
    float animTime = 0.1f;
    // The handle's x range, ± half the track's width.
    Engine::Vector2 minMaxAnchoredPositionX;

    // Places the handle at the clamped value and keeps the value itself; raises nothing.
    void SetValue(float normalizeValue);
    void ResetAnimTarget();

    // The handle's press, drag and release; a release may come without an event (a scripted slide).
    void OnDown(const Engine::PointerEventData& e);
    void OnDrag(const Engine::PointerEventData& e);
    void OnUp(const Engine::PointerEventData* e);
    // The same on the track, only while tapping the track places the striker.
    void OnDownSlider(const Engine::PointerEventData& e);
    void OnDragSlider(const Engine::PointerEventData& e);
    void OnUpSlider(const Engine::PointerEventData& e);

    void DownAnim();
    void UpAnim();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void TakeValue(const Engine::PointerEventData& e);
    void PlaceHandle(float x);
    Engine::Routine Scale(Engine::Vector3 target, Engine::AnimationCurve curve);
};

}  // namespace Kovra::Verivi
