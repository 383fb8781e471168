#pragma once

#include "engine/math/Vector3.h"

namespace kovra::Verivi2D::Physics {

// The one place where the board keeps its quantities on a grid of three decimals, with
// midpoints going to the even neighbour; both phones round with it at the same points of a step.
class RoundValueHelper {
public:
    static int digitsPrecision;

    static float GetRoundedValue(float value);
    // x and y rounded; z is 0 whatever it was, as every body lies in the board's plane.
    static Engine::Vector3 GetRoundedValue(Engine::Vector3 value);
};

}  // namespace kovra::Verivi2D::Physics
