#pragma once

#include <functional>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kovra::Verivi {

// Slides one content panel in from a start point to a centre point while scaling and fading it on
// three curves, and out to a hide point; closes on the back key. The slide runs on real time, the
// wait before it on game time.
class PopUpAnimation : public Engine::Component {
public:
    // Where the content starts when shown, rests while shown and ends when hidden (x and y used).
    Engine::Vector3 objectContentDefaultPos;
    Engine::Vector3 objectCenterPos;
    Engine::Vector3 objectContentHidePos;
    Engine::Ref<Engine::GameObject> objectContent;
    // Real seconds of the show and of the hide.
    float animationTime = 1.0f;
    Engine::AnimationCurve curveMovement;
    Engine::AnimationCurve curveScale;
    Engine::AnimationCurve curveAlpha;
    // Game seconds before the show starts.
    float startDelay = 0.0f;
    bool canBeBack = true;
    // One flag for every such popup: set by the latest enable, cleared by the latest disable, so a
    // second popup closing clears it while the first is still open.
    static inline bool isPanelOn = false;
    // Runs once when the popup is deactivated, then is cleared.
    std::function<void()> onCloseAction;
    // Runs once when the next show has finished, then is cleared.
    std::function<void()> actionToCall;
    bool isInit = false;
    bool isShowViewCall = false;
    bool isHideViewCall = false;
    // The content's opacity group and rectangle, fetched at the first show.
    Engine::Ref<Engine::CanvasGroup> cg;
    Engine::Ref<Engine::RectTransform> rectTransform;

    // Does nothing while the popup is active; the message is not shown.
    void ShowView(const std::string& message = {});
    // Ignored while a hide is under way or while the popup is inactive.
    void HideView();
    void RegisterAction(std::function<void()> action);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FetchContent();
    void StartShow();
    void Apply(float t, Engine::Vector3 outerPos);
    Engine::Routine Show();
    Engine::Routine Hide();

    Engine::RoutineHandle slide_;
};

}  // namespace Kovra::Verivi
