/*
 * Gives a node a new random offset each frame, measured from `defPos` so that offsets do not add
 * up. Shake restarts the routine, which passes its progress to ApplyOffset.
 */
#include "menus/anim/ObjectShakeAnimation.h"

#include "engine/math/Random.h"
#include "menus/anim/LocalPosition.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

void ObjectShakeAnimation::Awake() {
    if (shakeObject) defPos = shakeObject->localPosition();
}

void ObjectShakeAnimation::OnEnable() {
    // Read before Shake, whose offsets start from it.
    if (setPosOnEnabled && shakeObject) defPos = shakeObject->localPosition();
    if (animateOnEnable) Shake();
}

void ObjectShakeAnimation::Shake() {
    StopAllCoroutines();
    StartCoroutine(ShakeRoutine());
}

void ObjectShakeAnimation::ApplyOffset(float t) {
    // With radius 10, strength 0 to 1 and a curve value of 0.3, the offset is at most 3 units.
    const float k = radius * (strength.x + (strength.y - strength.x) * shakeCurve.Evaluate(t));
    // Cosmetic draws: how often something shakes must never shift the draws that shape play.
    const Engine::Vector3 r = Engine::Random::Cosmetic().InsideUnitSphere();
    newPos = {defPos.x + r.x * k, defPos.y + r.y * k, 0.0f};
    if (shakeObject) Kovra::Verivi::SetLocalPosition(*shakeObject, newPos);
}

Engine::Routine ObjectShakeAnimation::ShakeRoutine() {
    float t = 0.0f;
    while (t < 1.0f) {
        t += Engine::Time::deltaTime() / time;
        ApplyOffset(t);
        co_await Engine::NextFrame{};
    }
    // A strength of 0 at the curve's end puts the node back on `defPos` in x and y.
    ApplyOffset(1.0f);
}
