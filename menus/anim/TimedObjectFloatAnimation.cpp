/*
 * Moves a node from one random target to the next around its rest position. Start must have stored
 * that position before a wander begins, because starting, stopping and finishing all put the node
 * back there. While a wander runs, Wander steps towards the target each frame and has DrawTarget
 * pick a new one on arrival.
 */
#include "menus/anim/TimedObjectFloatAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "menus/anim/LocalPosition.h"

void TimedObjectFloatAnimation::Start() { FetchlocalPositions(); }

// Takes the current position as rest, so a call in mid-wander would make the displaced position
// the new rest.
void TimedObjectFloatAnimation::FetchlocalPositions() {
    objectPos = transform()->localPosition();
    DrawTarget(0.0f);
    const float step = moveSpeed * Engine::Time::deltaTime();
    sqrDistanceThreshold = step * step;
    Kovra::Verivi::SetLocalPosition(*transform(), objectPos);
}

float TimedObjectFloatAnimation::GetValue(float x, float y, float t) const {
    return x + (y - x) * Engine::Mathf::Clamp01(curve.Evaluate(t));
}

void TimedObjectFloatAnimation::DrawTarget(float t) {
    // Cosmetic draws: how often something wanders must never shift the draws that shape play.
    const Engine::Vector3 r = Engine::Random::Cosmetic().InsideUnitSphere();
    targetlocalPosition = objectPos + r * GetValue(radius.x, radius.y, t);
    // Keeps the node's own depth, so the wander stays in its plane.
    targetlocalPosition.z = transform()->localPosition().z;
}

void TimedObjectFloatAnimation::StartAnimation(float speed, float travelSpeed) {
    Kovra::Verivi::SetLocalPosition(*transform(), objectPos);
    // Ends an earlier wander, or two routines would move the node at once.
    StopAllCoroutines();
    StartCoroutine(Wander(speed, travelSpeed));
}

void TimedObjectFloatAnimation::StartAnimation() { StartAnimation(time, moveSpeed); }

void TimedObjectFloatAnimation::StopAnimation() {
    Kovra::Verivi::SetLocalPosition(*transform(), objectPos);
    StopAllCoroutines();
}

Engine::Routine TimedObjectFloatAnimation::Wander(float duration, float travelSpeed) {
    float t = 0.0f;
    while (t < 1.0f) {
        // With a duration of 2 and a frame of 0.02 seconds, each frame adds 0.01.
        t += Engine::Time::deltaTime() / duration;
        const Engine::Vector3 toTarget = targetlocalPosition - transform()->localPosition();
        if (Engine::Vector3::Dot(toTarget, toTarget) <= sqrDistanceThreshold) DrawTarget(t);
        Kovra::Verivi::SetLocalPosition(*transform(), Engine::Vector3::MoveTowards(transform()->localPosition(), targetlocalPosition,
                                                                        travelSpeed * Engine::Time::deltaTime()));
        co_await Engine::NextFrame{};
    }
    Kovra::Verivi::SetLocalPosition(*transform(), objectPos);
    co_await Engine::NextFrame{};
}
