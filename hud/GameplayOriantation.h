#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Kovra::Verivi {

// Turns the match canvas to new angles behind a cross-fade: out over 0.15 s, turn, back in over
// 0.15 s, on game time.
class GameplayOriantation : public Engine::Component {
public:
    // Fade progress per second: each phase lasts 0.15 s.
    static constexpr float FADE_RATE = 6.6666665f;
    // Angles closer than this (squared, in degrees) already count as the target.
    static constexpr float SAME_ANGLES = 1e-10f;

    Engine::Ref<Engine::CanvasGroup> cg;

    void ChangeOriantation(Engine::Vector3 targetEulerAngle);

private:
    Engine::Routine Turn(Engine::Vector3 targetEulerAngle);
};

}  // namespace Kovra::Verivi
