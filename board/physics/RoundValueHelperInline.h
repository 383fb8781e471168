#pragma once

#include <cmath>

#include "board/physics/FloatPolicy.h"
#include "board/physics/RoundValueHelper.h"
#include "engine/math/Vector3.h"

// The body of the board's three-decimal rounding, so that the step's own sources, which round
// several times per body and step, can inline it; RoundValueHelper's functions are this same
// body. Include this only from sources built under the float policy; internal linkage, as in
// PhysicsMathInline.h, keeps each including file's copy under its own flags.
namespace kovra::Verivi2D::Physics::RoundValueHelperInline {

// The integer nearest to x, a midpoint going to the even one, with x's sign. Below 2^52, adding
// 2^52 and taking it away again leaves the integer nearest to |x|, since the sum is rounded to an
// integer in the default rounding mode (which the physics checks when it starts); from 2^52 on
// every double is an integer already, infinities included. A negative x that rounds to zero gives
// -0, and a NaN keeps its own sign and payload. This spares a floor (a library call on baseline
// x86-64) and the tests of the fraction.
static inline double NearestEven(double x) {
    constexpr double kTwoPow52 = 4503599627370496.0;
    const double magnitude = std::fabs(x);
    const double r = magnitude < kTwoPow52 ? (magnitude + kTwoPow52) - kTwoPow52 : magnitude;
    return std::copysign(r, x);
}

// Three decimals. A float times 1000 is exact in double. A product by 0.001 gives the same float
// as the quotient by 1000 for every float value: the two doubles differ by an ulp at most, never
// across a float's rounding boundary. From 1e16 on, x is 1000 times the value exactly and the
// quotient is the value itself, half a float ulp (2^28 double ulps) from the nearest boundary, so
// such values, infinities included, come back unchanged as the general rounding gives them.
static inline float ThreeDecimals(float value) {
    return static_cast<float>(NearestEven(static_cast<double>(value) * 1000.0) * 0.001);
}

static inline float Round(float value) {
    return RoundValueHelper::digitsPrecision == 3 ? ThreeDecimals(value) : RoundValueHelper::GetRoundedValue(value);
}

// x and y rounded; z is 0.
static inline Engine::Vector3 Round(Engine::Vector3 value) {
    const float x = Round(value.x);
    const float y = Round(value.y);
    return {x, y, 0.0f};
}

}  // namespace kovra::Verivi2D::Physics::RoundValueHelperInline
