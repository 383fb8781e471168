#pragma once

#include "engine/math/Vector3.h"

namespace kovra::Verivi2D::Physics {

// A force as the models carry it: a magnitude and a direction of unit length, or zero. A value:
// sums and differences make new forces.
class Force {
public:
    float magnitude = 0.0f;
    Engine::Vector3 direction;

    Force() = default;
    Force(float magnitude_, Engine::Vector3 direction_) : magnitude(magnitude_), direction(direction_) {}

    // The vector sum of the two, split again into a length and a direction; a force meeting a
    // larger opposite one turns round, equal opposite forces give magnitude 0 and no direction.
    Force operator+(const Force& other) const;
    Force operator-(const Force& other) const;
};

}  // namespace kovra::Verivi2D::Physics
