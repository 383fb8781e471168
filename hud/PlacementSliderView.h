#pragma once

#include <functional>

#include "board/views/GameplayUIManager.h"
#include "board/views/SliderCustom.h"
#include "engine/object/Ref.h"

namespace Engine {
class Animator;
namespace UI {
class Image;
}  // namespace UI
}  // namespace Engine

namespace Kovra::Verivi {

// The striker placement slider along the bottom of the screen: the slider the person drags, its
// handle wearing the current player's striker, with a hint that sways the handle's arrows while the
// player has yet to touch it. The players' press and release actions hook onto `sliderPower`.
class PlacementSliderView : public StrikerPowerView {
public:
    static constexpr float TRACK_WIDTH = 820.0f;
    static constexpr const char* HINT_STATE = "Slider_Idle";
    static constexpr const char* STILL_STATE = "No_Motion";

    Engine::Ref<Engine::UI::Image> imageStrikerHandle;
    Engine::Ref<Engine::Animator> handleAnimator;

    void ShowView(bool reset, std::function<void(float)> positionChange) override;
    void HideView() override;
    // The value as given, the handle within the track; nothing is reported.
    void SetSliderPosAt(float sliderValue) override;
    void ResetSliderQuick() override;
    void PlayHandleAnim() override;
    void StopHandleAnim() override;
    void ResetPositionSlider();
    // The track's picture for the room; the drawn groove stays where none is authored.
    void SetSpriteData();

    // Bound to the slider's reports.
    void OnSliderPowerValueChange(float v);
    void OnSliderPowerValueChangeComplete(float v);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Kovra::Verivi
