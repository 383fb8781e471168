#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Kovra::Verivi {

class Coin;

// The "x2", "x3" or "x4" badge shown for a second when one of this phone's pucks drops into a
// multiplied pocket; each value has a few looks, one picked at random.
class ScoreMultiplierFeedbackView : public Engine::Component {
public:
    static constexpr const char* MOTION_STATE = "Motion";
    static constexpr float SHOWN_SECONDS = 1.0f;

    Engine::Ref<Engine::Animator> animationClip;
    std::vector<Engine::Ref<Engine::GameObject>> x2, x3, x4;

    void Animate(const Coin& coin);

private:
    Engine::Routine ShowFor();
    Engine::RoutineHandle running_;
};

}  // namespace Kovra::Verivi
