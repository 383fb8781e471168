/*
 * Gives buttons, toggles and sliders their shared press state and tint, and their own reactions to
 * the pointer. User input is checked against IsInteractable, while values set from code skip that
 * check. Toggle and Slider funnel changes through their Set methods, which ignore an unchanged
 * value and raise an event only when asked to. Toggles in a group also switch each other off by
 * calling Set on one another.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableOf(gameObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    onPointerDown.Raise();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Only a press that was accepted gets a release, and it gets one even if the widget has been
    // disabled since.
    if (!pressed_) return;
    pressed_ = false;
    onPointerUp.Raise();
}

void Selectable::LateUpdate() {
    Graphic* g = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
    if (g == nullptr) return;
    // Worked out afresh each time, so a changed flag or canvas group shows without being
    // announced; disabled wins over pressed.
    g->transitionTint = !IsInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor);
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

void Toggle::SetGroup(ToggleGroup* g) {
    // Leaving the old group first means that joining the same group again does not list the toggle
    // twice.
    if (ToggleGroup* old = group.get()) std::erase(old->toggles_, Ref<Toggle>(this));
    group = g;
    if (g != nullptr) {
        // Joins before the loop below, so the others find this toggle on and may switch off.
        g->toggles_.emplace_back(this);
        if (isOn_) {
            for (const Ref<Toggle>& t : g->toggles_) {
                if (t.get() != this && t->isOn_) t->Set(false, true);
            }
        }
    }
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group.get();
    if (!on && isOn_ && g != nullptr && !g->allowSwitchOff) {
        // The last toggle on in a group that may not be empty stays on.
        bool another = false;
        for (const Ref<Toggle>& t : g->toggles_) another = another || (t.get() != this && t && t->isOn_);
        if (!another) return;
    }
    if (on == isOn_) return;
    // Must be set before the others are switched off: each of them looks for another toggle that
    // is on and would otherwise refuse. Their events therefore come before this toggle's own.
    isOn_ = on;
    if (on && g != nullptr) {
        for (const Ref<Toggle>& t : g->toggles_) {
            if (t.get() != this && t && t->isOn_) t->Set(false, notify);
        }
    }
    if (notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) setIsOn(!isOn_);
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& t : toggles_) {
        if (t && t->isOn() && t->isActiveAndEnabled()) return t.get();
    }
    return nullptr;
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::Set(float v, bool notify) {
    // Sorting the limits lets a slider run backwards, with minValue above maxValue.
    v = Mathf::Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Raise(v);
}

void Slider::SetFromScreen(Vector2 p) {
    auto* rt = ComponentType::Cast<RectTransform>(transform());
    if (rt == nullptr || !IsInteractable()) return;
    Vector2 local;
    RectTransform::ScreenPointToLocalPointInRectangle(*rt, p, local);
    const UIRect r = rt->rect();
    // In a rect 200 wide with its pivot in the middle, a local x of -50 lies 50 from the left edge
    // and gives 0.25, or 2.5 on a 0 to 10 slider.
    const float t = r.width > 0 ? Mathf::Clamp01((local.x - r.x) / r.width) : 0.0f;
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromScreen(e.position);
}

void Slider::OnDrag(PointerEventData& e) { SetFromScreen(e.position); }

}  // namespace Engine
