/*
 * Adds and subtracts forces component by component, then splits the resulting vector back into a
 * length and a direction.
 */
#include "board/physics/Force.h"

#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsMath.h"
#include "board/physics/PhysicsMathInline.h"

namespace kovra::Verivi2D::Physics {

namespace {

Force FromVector(Engine::Vector3 s) {
    const float length = PhysicsMathInline::Len(s);
    // Dividing by a length near zero would give a meaningless or NaN direction. At or below the
    // threshold the direction is zero, while the small length is still kept as magnitude.
    if (length > PhysicsMath::kDirectionThreshold) {
        return Force(length, Engine::Vector3{s.x / length, s.y / length, s.z / length});
    }
    return Force(length, Engine::Vector3::zero());
}

}  // namespace

// For example, 3 along +x plus 5 along -x gives s.x = -2, hence magnitude 2 and direction (-1, 0,
// 0).
Force Force::operator+(const Force& b) const {
    const Engine::Vector3 s{magnitude * direction.x + b.magnitude * b.direction.x,
                            magnitude * direction.y + b.magnitude * b.direction.y,
                            magnitude * direction.z + b.magnitude * b.direction.z};
    return FromVector(s);
}

Force Force::operator-(const Force& b) const {
    const Engine::Vector3 s{magnitude * direction.x - b.magnitude * b.direction.x,
                            magnitude * direction.y - b.magnitude * b.direction.y,
                            magnitude * direction.z - b.magnitude * b.direction.z};
    return FromVector(s);
}

}  // namespace kovra::Verivi2D::Physics
