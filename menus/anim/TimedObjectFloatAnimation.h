#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

// Lets its own node wander around its rest position for a while, the wander radius following a
// curve, on game time: a shaking camera or a wobbling lock.
class TimedObjectFloatAnimation : public Engine::Component {
public:
    // The wander radius at curve value 0 and at 1.
    Engine::Vector2 radius{0.0f, 0.1f};
    // Distance per second towards the current target.
    float moveSpeed = 2.0f;
    // Seconds a wander started without arguments lasts.
    float time = 1.0f;
    Engine::AnimationCurve curve;
    Engine::Vector3 targetlocalPosition;
    // A target this close (squared) counts as reached, and a new one is drawn.
    float sqrDistanceThreshold = 0.0f;
    Engine::Vector3 objectPos;

    // `speed` is the wander's duration in seconds.
    void StartAnimation(float speed, float moveSpeed);
    void StartAnimation();
    // Back at rest at once.
    void StopAnimation();
    void FetchlocalPositions();
    float GetValue(float x, float y, float t) const;

protected:
    void Start() override;

private:
    void DrawTarget(float t);
    Engine::Routine Wander(float duration, float travelSpeed);
};
