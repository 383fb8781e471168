#pragma once

#include <cmath>

#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsMath.h"
#include "engine/math/Vector3.h"

// The bodies of the vector primitives that the step calls for every pair of bodies, so that the
// physics library's own sources can inline them; PhysicsMath's functions are these same bodies.
// Include this only from sources built under the float policy. The functions have internal
// linkage on purpose: each including file compiles its own copy under its own flags, so an
// out-of-line copy made by some other target can never be the one the linker keeps.
namespace kovra::Verivi2D::Physics::PhysicsMathInline {

static inline float SqrMag(Engine::Vector3 v) { return (v.x * v.x + v.y * v.y) + v.z * v.z; }

static inline float Len(Engine::Vector3 v) { return std::sqrt(SqrMag(v)); }

static inline float Dot(Engine::Vector3 a, Engine::Vector3 b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }

static inline float Dist(Engine::Vector3 a, Engine::Vector3 b) { return Len(a - b); }

static inline bool IsFinite(float v) { return std::isfinite(v); }

static inline Engine::Vector3 Unit(Engine::Vector3 v) {
    const float l = Len(v);
    if (!(l > PhysicsMath::kDirectionThreshold) || !IsFinite(l)) return Engine::Vector3::zero();
    return {v.x / l, v.y / l, v.z / l};
}

}  // namespace kovra::Verivi2D::Physics::PhysicsMathInline
