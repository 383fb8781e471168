/*
 * Plays one pass at a time, tracked by pass_: both start methods stop the running pass, then begin
 * a new one if the object is active. Each frame moves t by the frame's share of `time`, and
 * ApplyScale writes the curve values to the target. The reverse pass reads the same curves from 1
 * down to 0.
 */
#include "menus/anim/ScaleWithCurve.h"

#include <utility>

#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

void ScaleWithCurve::Awake() {
    if (!targetObject) targetObject = gameObject();
    scale = targetObject->transform()->localScale();
}

void ScaleWithCurve::OnEnable() {
    if (isPlayOnEnable) StartAnimation();
}

bool ScaleWithCurve::CanPlay() const { return gameObject()->activeSelf() && gameObject()->activeInHierarchy(); }

void ScaleWithCurve::StartAnimation() {
    StopAnimation();
    if (CanPlay()) pass_ = StartCoroutine(Pass());
}

void ScaleWithCurve::StartReversAnimation(std::function<void()> action) {
    // A reverse pass that is cut off here never runs its action.
    StopAnimation();
    if (CanPlay()) pass_ = StartCoroutine(ReversePass(std::move(action)));
}

void ScaleWithCurve::StopAnimation() {
    StopCoroutine(pass_);
    pass_ = {};
}

void ScaleWithCurve::ApplyScale(float t) {
    scale.x = scaleCurveX.Evaluate(t);
    scale.y = scaleCurveY.Evaluate(t);
    if (canScaleZ) scale.z = scaleCurveZ.Evaluate(t);
    if (targetObject) targetObject->transform()->setLocalScale(scale);
}

Engine::Routine ScaleWithCurve::Pass() {
    // A looping pass starts over after its rest, exactly as a new StartAnimation would.
    do {
        float t = 0.0f;
        while (t < 1.0f) {
            // With `time` 0.5, a frame of 0.1 seconds adds 0.2. The last step may carry t a little
            // past 1, where the curves are still read.
            t += Engine::Time::deltaTime() / time;
            ApplyScale(t);
            co_await Engine::NextFrame{};
        }
        co_await Engine::WaitForSeconds{interval};
    } while (isLooping);
    pass_ = {};
}

Engine::Routine ScaleWithCurve::ReversePass(std::function<void()> action) {
    float t = 1.0f;
    while (t > 0.0f) {
        t -= Engine::Time::deltaTime() / time;
        ApplyScale(t);
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSeconds{interval};
    // Cleared before the action runs, so that a pass started by the action keeps its own handle.
    pass_ = {};
    if (action) action();
}

Engine::Routine ScaleWithCurve::WaitAndShowCard() {
    co_await Engine::WaitForSeconds{SHOW_CARD_DELAY};
    transform()->setLocalScale(Engine::Vector3::one());
}
