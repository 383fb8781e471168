#include "hud/GameplayOriantation.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace Kovra::Verivi {

void GameplayOriantation::ChangeOriantation(Engine::Vector3 targetEulerAngle) {
    const Engine::Vector3 d = transform()->localEulerAngles() - targetEulerAngle;
    if (d.x * d.x + d.y * d.y + d.z * d.z < SAME_ANGLES) return;
    StartCoroutine(Turn(targetEulerAngle));
}

Engine::Routine GameplayOriantation::Turn(Engine::Vector3 targetEulerAngle) {
    // A phase ends at the first frame that starts with its progress at 1: the canvas turns in the
    // frame after it went fully out and is drawn turned, still unseen, before it fades back in.
    float p = 0.0f;
    while (p < 1.0f) {
        p += Engine::Time::deltaTime() * FADE_RATE;
        if (cg) cg->alpha = Engine::Mathf::Clamp01(1.0f - p);
        co_await Engine::NextFrame{};
    }
    transform()->setLocalEulerAngles(targetEulerAngle);
    co_await Engine::NextFrame{};
    p = 0.0f;
    while (p < 1.0f) {
        p += Engine::Time::deltaTime() * FADE_RATE;
        if (cg) cg->alpha = Engine::Mathf::Clamp01(p);
        co_await Engine::NextFrame{};
    }
}

}  // namespace Kovra::Verivi
