/*
 * Turns pointer positions into a value from 0 to 1 and reports it through events. A press sets
 * isPointerDown, drags count only while it is set, and a release reports the final value and
 * clears it. The track's handlers forward to the handle's handlers when the setting allows. Awake
 * must have measured the track before a value is placed or read, because both directions use the
 * stored range.
 */
#include "board/views/SliderCustom.h"

#include <algorithm>

#include "core/DataManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "menus/anim/ImageFadeAnimation.h"

namespace Kovra::Verivi {

namespace {

// Without the player's records (a bare match scene) the setting keeps its default, on.
bool TapToPlace() { return !DataManager::Instance || DataManager::Instance->TapToPlaceStriker(); }

}  // namespace

void SliderCustom::Awake() {
    // The range is centred on zero: a 400 wide track gives -200 to 200. It is measured once, so a
    // later change of width is not followed.
    const float w = rtSlider ? rtSlider->rect().width : 0.0f;
    minMaxAnchoredPositionX = {-w / 2.0f, w / 2.0f};
}

void SliderCustom::OnDisable() {
    if (imageFadeAnimation) imageFadeAnimation->SetAlpha(1.0f);
}

void SliderCustom::SetValue(float normalizeValue) {
    const float min = minMaxAnchoredPositionX.x, max = minMaxAnchoredPositionX.y;
    // Only the handle is clamped: on a -200 to 200 range, 0.75 places it at 100, while 1.5 places
    // it at 200 and is still stored as 1.5.
    PlaceHandle(min + Engine::Mathf::Clamp01(normalizeValue) * (max - min));
    value = normalizeValue;
}

void SliderCustom::ResetAnimTarget() {
    if (targetAnim) targetAnim->transform()->setLocalScale(minScale);
}

void SliderCustom::PlaceHandle(float x) {
    if (!rtHandle) return;
    rtHandle->setAnchoredPosition({x, rtHandle->anchoredPosition().y});
}

void SliderCustom::TakeValue(const Engine::PointerEventData& e) {
    Engine::Vector2 local;
    // If the point cannot be converted, the handle and value stay as they were and no event is
    // raised.
    if (!rtSlider || !Engine::RectTransform::ScreenPointToLocalPointInRectangle(*rtSlider, e.position, local)) return;
    const float min = minMaxAnchoredPositionX.x, max = minMaxAnchoredPositionX.y;
    const float x = std::clamp(local.x, min, max);
    PlaceHandle(x);
    // This reverses the mapping in SetValue: x = 100 on -200 to 200 gives 300 / 400 = 0.75. A
    // track without width gives 0 instead of dividing by zero.
    value = max > min ? Engine::Mathf::Clamp01((x - min) / (max - min)) : 0.0f;
    onValueChanged.Raise(value);
}

void SliderCustom::OnDown(const Engine::PointerEventData& e) {
    if (!isInteractable) return;
    // A second press during a hold neither moves the handle nor restarts the animation, but the
    // press events below are still raised.
    if (!isPointerDown) {
        isPointerDown = true;
        TakeValue(e);
        DownAnim();
    }
    actionsToCallOnDown.Raise();
    onPointerDown.Raise();
}

void SliderCustom::OnDrag(const Engine::PointerEventData& e) {
    if (isInteractable && isPointerDown) TakeValue(e);
}

void SliderCustom::OnUp(const Engine::PointerEventData* e) {
    if (!isInteractable) return;
    if (isPointerDown) {
        // The release position is taken first, so onValueChanged is raised before
        // onValueChangedComplete and both carry the same value. Without an event, the last value
        // is reported.
        if (e != nullptr) TakeValue(*e);
        onValueChangedComplete.Raise(value);
        UpAnim();
        // Cleared after the completion event, so its handlers still see the pointer as down.
        isPointerDown = false;
    }
    actionsToCallOnUp.Raise();
}

void SliderCustom::OnDownSlider(const Engine::PointerEventData& e) {
    if (TapToPlace()) OnDown(e);
}

void SliderCustom::OnDragSlider(const Engine::PointerEventData& e) {
    if (TapToPlace()) OnDrag(e);
}

void SliderCustom::OnUpSlider(const Engine::PointerEventData& e) {
    if (TapToPlace()) OnUp(&e);
}

void SliderCustom::DownAnim() {
    if (doAnim && targetAnim) StartCoroutine(Scale(maxScale, scaleUpCurve));
}

void SliderCustom::UpAnim() {
    if (doAnim && targetAnim) StartCoroutine(Scale(minScale, scaleDownCurve));
}

Engine::Routine SliderCustom::Scale(Engine::Vector3 target, Engine::AnimationCurve curve) {
    // A press and a release animation may overlap; each writes the scale until it ends, the later
    // started last in the frame.
    const Engine::Vector3 from = targetAnim->transform()->localScale();
    for (float p = 0.0f; p < 1.0f;) {
        // animTime is in seconds: at 0.1, a frame of 0.02 s advances p by a fifth.
        p += Engine::Time::deltaTime() / animTime;
        if (!targetAnim) co_return;
        // Blending begins at the scale found at the start, so a release during a press animation
        // continues without a jump.
        targetAnim->transform()->setLocalScale(from + (target - from) * curve.Evaluate(p));
        co_await Engine::NextFrame{};
    }
    // Lands exactly on the target, whatever the curve returns at its end.
    if (targetAnim) targetAnim->transform()->setLocalScale(target);
}

}  // namespace Kovra::Verivi
