/*
 * Runs one endless routine whose handle tells whether a cycle is under way. PlayAnimation does
 * nothing while the handle is set, so StopAnimation has to clear it or the next activation could
 * not play. SetColor sends each colour to either the sprite or the image.
 */
#include "menus/anim/UIImageColorLerpAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Kovra::Verivi {

void UIImageColorLerpAnimation::OnEnable() {
    if (isOnEnable) PlayAnimation();
}

void UIImageColorLerpAnimation::OnDisable() { StopAnimation(); }

void UIImageColorLerpAnimation::PlayAnimation() {
    if (cycle_) return;
    cycle_ = StartCoroutine(Cycle());
}

void UIImageColorLerpAnimation::StopAnimation() {
    StopCoroutine(cycle_);
    SetColor(animationStartColor);
    cycle_ = {};
}

void UIImageColorLerpAnimation::SetColor(Engine::Color color) {
    if (isSpriteRendAnim) {
        if (animationSprite) animationSprite->setColor(color);
    } else if (animationImage) {
        animationImage->color = color;
    }
}

Engine::Routine UIImageColorLerpAnimation::Cycle() {
    float t = 0.0f;
    for (;;) {
        const float c = Engine::Mathf::Clamp01(animationCurve.Evaluate(t));
        SetColor(Engine::Color::LerpUnclamped(animationStartColor, animationEndColor, c));
        t += Engine::Time::deltaTime() / animationTime;
        co_await Engine::NextFrame{};
        // The excess past 1 is dropped, so each sweep begins exactly at the curve's start.
        if (t > 1.0f) t = 0.0f;
    }
}

}  // namespace Kovra::Verivi
