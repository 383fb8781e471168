#pragma once

#include <array>

#include "board/views/HoleObjectAnimations.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Kovra::Verivi {

// The four pocket markers, brought in one pocket after another at a turn's start.
class HoleObjectIntroAnimation : public Engine::Component {
public:
    std::array<Engine::Ref<HoleObjectAnimations>, 4> holeObjectAnimations;
    Engine::Vector2 size{1.0f, 1.0f};
    std::array<int, 4> index{1, 1, 1, 1};

    // Every marker shows the multiplier, each `delay` seconds after the one before.
    virtual void AnimateIn(int multiplier, float delay);
    // Every marker back to 1 (hidden) at once.
    virtual void ResetAnimation();

private:
    Engine::Routine Intro(float delay);
    Engine::RoutineHandle running_;
};

}  // namespace Kovra::Verivi
