#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

// Plays particle effects one after another, a delay apart, for a number of passes, on game time:
// the highlight of a side's coins as its turn starts. Only the effects shown when the play starts
// take part.
class PlayEffectWithDelay : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> effects;
    // Seconds after each effect, and after each pass.
    float delay = 1.0f;
    float loopDelay = 1.0f;
    // Passes of a play; none at 0 or below.
    int playLoop = 1;
    // The effects gathered for the current play, in list order.
    std::vector<Engine::Ref<Engine::ParticleSystem>> activeEffects;
    Engine::RoutineHandle effectCo;

    // Ends the running play and starts a new one.
    void PlayEffect();
    // Ends the play and stops every listed effect, gathered or not.
    void StopEffect();
    void GatherActiveEffects();
    void StopEffectCo();

private:
    Engine::Routine Play();
};
