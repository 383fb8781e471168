/*
 * Moves a progress value on each frame and shows the gradient colour at its curve position. At the
 * end of a pass Reset brings back the resting colour before the component loops, disables itself
 * or deactivates its object.
 */
#include "menus/anim/ColorLerpWithCurve.h"

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "menus/anim/PassProgress.h"

void ColorLerpWithCurve::OnEnable() {
    myImage = GetComponent<Engine::UI::Image>();
    SetColorOnPos(0.0f);
}

void ColorLerpWithCurve::Animate() { setEnabled(true); }

void ColorLerpWithCurve::SetColorOnPos(float pos) {
    if (myImage) myImage->color = colors.Evaluate(animationCurve.Evaluate(pos));
}

void ColorLerpWithCurve::Reset() {
    SetColorOnPos(onDisableColorPosition);
    i = 0.0f;
}

void ColorLerpWithCurve::Update() {
    // At speed 0.5 a pass takes 2 s.
    if (PassProgress::Advance(i, Engine::Time::deltaTime() * speed)) {
        SetColorOnPos(i);
        return;
    }
    Reset();
    if (useLoop) return;
    if (disableScriptAfterAnimation) {
        setEnabled(false);
    } else {
        gameObject()->SetActive(false);
    }
}

// Covers a pass cut short, so the next one starts from 0.
void ColorLerpWithCurve::OnDisable() { Reset(); }
