/*
 * Forwards the basic vector arithmetic to the inline bodies the physics step uses, so both round
 * alike, and adds interpolation, angle and ratio helpers that clamp out-of-range values.
 */
#include "board/physics/PhysicsMath.h"

#include <cmath>

#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsMathInline.h"
#include "engine/math/DetMath.h"

namespace kovra::Verivi2D::Physics {

using Engine::Vector3;

float PhysicsMath::SqrMag(Vector3 v) { return PhysicsMathInline::SqrMag(v); }

float PhysicsMath::Len(Vector3 v) { return PhysicsMathInline::Len(v); }

float PhysicsMath::Dot(Vector3 a, Vector3 b) { return PhysicsMathInline::Dot(a, b); }

float PhysicsMath::Dist(Vector3 a, Vector3 b) { return PhysicsMathInline::Dist(a, b); }

Vector3 PhysicsMath::Unit(Vector3 v) { return PhysicsMathInline::Unit(v); }

Vector3 PhysicsMath::Lerp(Vector3 a, Vector3 b, float t) {
    const float c = Clamp01(t);
    return {a.x + (b.x - a.x) * c, a.y + (b.y - a.y) * c, a.z + (b.z - a.z) * c};
}

float PhysicsMath::AngleDeg(Vector3 a, Vector3 b) {
    // Takes one root of the multiplied squared lengths instead of two; a tiny result returns 0
    // before the division.
    const float den = std::sqrt(PhysicsMathInline::SqrMag(a) * PhysicsMathInline::SqrMag(b));
    if (den < 1e-15f) return 0.0f;
    float c = PhysicsMathInline::Dot(a, b) / den;
    // Rounding can push the cosine of parallel vectors just past 1, where the arc cosine has no
    // value.
    c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
    return static_cast<float>(Engine::DetMath::Acos(static_cast<double>(c))) * 57.29578f;
}

float PhysicsMath::Ratio(float v, float max) { return max == 0.0f ? 0.0f : Clamp01(v / max); }

// NaN fails both comparisons and comes back unchanged.
float PhysicsMath::Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

bool PhysicsMath::IsFinite(float v) { return PhysicsMathInline::IsFinite(v); }

}  // namespace kovra::Verivi2D::Physics
