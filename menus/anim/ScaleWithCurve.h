#pragma once

#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

// Scales a target along three curves whose values are the scale itself, on game time, with a rest
// after each pass; used for cards that pop in (and out, in reverse).
class ScaleWithCurve : public Engine::Component {
public:
    static constexpr float SHOW_CARD_DELAY = 0.35f;

    // The object scaled; the component's own object when none is set at creation.
    Engine::Ref<Engine::GameObject> targetObject;
    float time = 1.0f;
    float interval = 0.0f;
    bool isLooping = false;
    bool isPlayOnEnable = false;
    bool canScaleZ = false;
    Engine::AnimationCurve scaleCurveX;
    Engine::AnimationCurve scaleCurveY;
    Engine::AnimationCurve scaleCurveZ;
    // The target's scale at creation, then the scale last applied (z kept unless canScaleZ).
    Engine::Vector3 scale = Engine::Vector3::one();

    // Each starts nothing on an inactive object (and then never calls `action`).
    void StartAnimation();
    void StartReversAnimation(std::function<void()> action);
    // Freezes the scale where it is.
    void StopAnimation();
    // For a caller's own routine: after a short wait the component's own node returns to full size.
    Engine::Routine WaitAndShowCard();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool CanPlay() const;
    void ApplyScale(float t);
    Engine::Routine Pass();
    Engine::Routine ReversePass(std::function<void()> action);

    Engine::RoutineHandle pass_;
};
