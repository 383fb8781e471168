#pragma once

#include "engine/math/Vector3.h"

namespace kovra::Verivi2D::Physics {

// The vector primitives of the board physics, each defined once and compiled under the float
// policy, so that every caller rounds the same products and sums in the same order (every
// product and sum rounded to float, left to right).
class PhysicsMath {
public:
    // Below this length a vector has no direction.
    static constexpr float kDirectionThreshold = 1e-5f;

    static float SqrMag(Engine::Vector3 v);               // (x*x + y*y) + z*z
    static float Len(Engine::Vector3 v);
    static float Dot(Engine::Vector3 a, Engine::Vector3 b);  // (ax*bx + ay*by) + az*bz
    static float Dist(Engine::Vector3 a, Engine::Vector3 b);  // Len(a - b)
    // Each component divided by the length; the zero vector when the length is at most 1e-5 or
    // not finite, so a NaN or infinity handed in from outside cannot spread through the board.
    static Engine::Vector3 Unit(Engine::Vector3 v);
    // a + (b - a) * t per component, t clamped to 0..1.
    static Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t);
    // Angle in degrees; 0 when either vector is (nearly) zero. The cosine is formed and clamped
    // in float, the arc cosine taken in double by our own function.
    static float AngleDeg(Engine::Vector3 a, Engine::Vector3 b);
    // 0 when max is 0, else v / max clamped to 0..1.
    static float Ratio(float v, float max);
    static float Clamp01(float v);
    static bool IsFinite(float v);
};

}  // namespace kovra::Verivi2D::Physics
