#pragma once

#include <cfloat>
#include <limits>

// Both phones replay every shot, so the board's arithmetic must round identically on every
// build: no excess precision, IEEE single precision, no fast-math shortcuts.
static_assert(FLT_EVAL_METHOD == 0, "float expressions must be evaluated in float (use SSE, not x87)");
static_assert(std::numeric_limits<float>::is_iec559, "IEEE 754 single precision is required");
static_assert(std::numeric_limits<double>::is_iec559, "IEEE 754 double precision is required");
#ifdef __FAST_MATH__
#error "the board physics must not be compiled with fast-math"
#endif

namespace kovra::Verivi2D::Physics {

// Run-time half of the float policy: what the compiler cannot promise.
class FloatPolicy {
public:
    // True when the floating-point environment is the default one the physics is built for:
    // rounding to nearest with ties to even, and subnormal numbers neither flushed nor treated
    // as zero (armv7 NEON and some start-up code change these).
    static bool CheckEnvironment();

    // a * b + c as this library compiles it. A guard for the build flags: if contraction into a
    // fused multiply-add were switched on here, the result would differ from the two roundings.
    // On x86 the function is built for FMA-capable cores so that contraction has something to
    // fuse into; call it only where ContractionProbeRunnable() is true.
    static float ContractionProbe(float a, float b, float c);
    static bool ContractionProbeRunnable();
};

}  // namespace kovra::Verivi2D::Physics
