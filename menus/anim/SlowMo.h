#pragma once

#include <optional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

// Slows the whole game for a moment: after a delay of game time the global time scale follows a
// curve over real time and is left at the curve's end value.
//
// A run cut short (the component disabled, its object deactivated, or a new start) puts back the
// scale the run began with, and a scene load undoes a scale that slow motion left behind, so no
// scene can start near 0 with every game-time wait and turn timer frozen. A scale set by someone
// else since (the social log-in holds 0 while it covers the game) is left alone.
class SlowMo : public Engine::Component {
public:
    // The time scale at curve value 0 and at 1.
    Engine::Vector2 slowMoRange{1.0f, 1.0f};
    // Real seconds the slow motion lasts.
    float speed = 1.0f;
    Engine::AnimationCurve animCurve;

    void StartAnimation(float delay);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::Routine Run(float delay);
    void SetTimeScale(float scale);
    void RestoreCutRun();
    static void UndoLeftScale();

    // The scale the running slow motion began with; empty while none is under way.
    std::optional<float> startScale_;
    // The scale slow motion last wrote; empty once it was undone.
    static inline std::optional<float> leftScale_;
    static inline int loadToken_ = 0;
};
