/*
 * Drives a popup's show and hide as routines that share one handle, slide_, so starting either one
 * stops the other. Each routine counts its own progress up to 1 and passes it to Apply, which sets
 * opacity, scale and position. A show begins from ShowView or from the object's own activation,
 * and the call flags keep one activation from starting it twice. The hide ends by deactivating the
 * object, which leads to OnDisable and the close callback.
 */
#include "menus/anim/PopUpAnimation.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

void PopUpAnimation::FetchContent() {
    if (isInit) return;
    isInit = true;
    if (!objectContent) return;
    cg = objectContent->GetComponent<Engine::CanvasGroup>();
    rectTransform = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(objectContent->transform()));
}

void PopUpAnimation::ShowView(const std::string& message) {
    if (gameObject()->activeSelf()) return;
    FetchContent();
    isShowViewCall = true;
    isHideViewCall = false;
    gameObject()->SetActive(true);
    // Under a hidden parent the popup is active but does not animate.
    if (gameObject()->activeInHierarchy()) StartShow();
}

void PopUpAnimation::HideView() {
    if (isHideViewCall || !gameObject()->activeSelf()) return;
    isShowViewCall = false;
    isHideViewCall = true;
    if (!gameObject()->activeInHierarchy()) return;
    // The hide takes over from a show still sliding in.
    StopCoroutine(slide_);
    slide_ = StartCoroutine(Hide());
}

void PopUpAnimation::RegisterAction(std::function<void()> action) { actionToCall = std::move(action); }

void PopUpAnimation::OnEnable() {
    isPanelOn = true;
    // ShowView raises this flag before it activates the object, so the start of the show is left
    // to ShowView.
    if (isShowViewCall) return;
    FetchContent();
    isHideViewCall = false;
    StartShow();
}

void PopUpAnimation::OnDisable() {
    isPanelOn = false;
    // The callback is moved out before it runs, so a new one that it registers is kept for the
    // next close.
    if (auto close = std::exchange(onCloseAction, nullptr)) close();
}

void PopUpAnimation::Update() {
    if (canBeBack && Engine::Input::BackPressed()) HideView();
}

void PopUpAnimation::StartShow() {
    StopCoroutine(slide_);
    slide_ = StartCoroutine(Show());
}

void PopUpAnimation::Apply(float t, Engine::Vector3 outerPos) {
    if (cg) cg->alpha = curveAlpha.Evaluate(t);
    if (!rectTransform) return;
    rectTransform->setLocalScale(Engine::Vector3::one() * curveScale.Evaluate(t));
    // The clamp is on the movement alone, so the scale and alpha curves may overshoot while the
    // position stays between the two points. With outer x -200, centre x 0 and a curve value of
    // 0.25, x becomes -150.
    const float m = Engine::Mathf::Clamp01(curveMovement.Evaluate(t));
    rectTransform->setAnchoredPosition({outerPos.x + (objectCenterPos.x - outerPos.x) * m,
                                        outerPos.y + (objectCenterPos.y - outerPos.y) * m});
}

Engine::Routine PopUpAnimation::Show() {
    if (rectTransform) rectTransform->setAnchoredPosition({objectContentDefaultPos.x, objectContentDefaultPos.y});
    co_await Engine::WaitForSeconds{startDelay};
    float t = 0.0f;
    for (;;) {
        t += Engine::Time::unscaledDeltaTime() / animationTime;
        Apply(t, objectContentDefaultPos);
        if (t >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    if (auto action = std::exchange(actionToCall, nullptr)) action();
}

Engine::Routine PopUpAnimation::Hide() {
    float t = 0.0f;
    for (;;) {
        t += Engine::Time::unscaledDeltaTime() / animationTime;
        // The show's curves are read backwards: at t 0.25 they are evaluated at 0.75, and the
        // content heads for the hide point.
        Apply(1.0f - t, objectContentHidePos);
        if (t >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
