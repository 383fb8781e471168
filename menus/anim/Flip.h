#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"

namespace Kovra {

// Turns a card half a turn about its vertical axis, swapping its faces half-way. The turn is
// counted in frames: each frame turns by the step of the turn's first frame.
class Flip : public Engine::Component {
public:
    // Degrees of the first frame's step when that frame had no game time (time scale 0), so the
    // turn still ends and the faces still swap.
    static constexpr float MINIMUM_STEP_DEGREES = 6.0f;

    Engine::Ref<Engine::GameObject> frontSide;
    Engine::Ref<Engine::GameObject> backSide;
    // Degrees turned per frame are flipSpeed × the first frame's game-time step.
    int flipSpeed = 2;
    bool backSideActive = false;
    // The faces were swapped during the current turn.
    bool flipped = false;
    Engine::RoutineHandle flipCo;

    void StartFlip();
    void ResetCard();
    // Shows the front for true, the back for false; called with backSideActive, it swaps the faces.
    void FlipIt(bool state);
    void SetExactRotation();
    Engine::Routine CalculateFlip();

protected:
    void Start() override;
};

}  // namespace Kovra
