#include "board/physics/FloatPolicy.h"

#include <cfenv>

namespace kovra::Verivi2D::Physics {

bool FloatPolicy::CheckEnvironment() {
    if (std::fegetround() != FE_TONEAREST) return false;
    // Volatile keeps the compiler from folding these at build time, where the environment is
    // always the default one.
    volatile float smallestNormal = std::numeric_limits<float>::min();
    volatile float half = 0.5f;
    const float subnormal = smallestNormal * half;
    if (subnormal == 0.0f) return false;  // flush to zero
    volatile float sub = subnormal;
    if (sub + sub != smallestNormal) return false;  // subnormal inputs read as zero
    volatile float one = 1.0f;
    volatile float halfUlp = 5.9604645e-08f;  // 2^-24: a tie between 1 and the next float
    if (one + halfUlp != 1.0f) return false;
    volatile float threeHalfUlps = 1.7881393e-07f;  // 3 * 2^-24: a tie that rounds up to even
    if (one + threeHalfUlps != 1.0000002384185791f) return false;
    return true;
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("fma")))
#endif
float FloatPolicy::ContractionProbe(float a, float b, float c) {
    return a * b + c;
}

bool FloatPolicy::ContractionProbeRunnable() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma");
#else
    return true;
#endif
}

}  // namespace kovra::Verivi2D::Physics
