#include "board/physics/RoundValueHelper.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "board/physics/FloatPolicy.h"

namespace kovra::Verivi2D::Physics {

int RoundValueHelper::digitsPrecision = 3;

namespace {

// 10^n for the n whose power double holds exactly; the repeated products by 10 give the same
// values, since every partial product is exact too. A lookup instead of a chain of dependent
// multiplications on every rounding of the step.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double Scale(int digits) {
    if (digits >= 0 && digits < static_cast<int>(std::size(kPowersOfTen))) {
        return kPowersOfTen[static_cast<std::size_t>(digits)];
    }
    double scale = 1.0;
    for (int i = 0; i < digits; ++i) scale *= 10.0;
    return scale;
}

}  // namespace

float RoundValueHelper::GetRoundedValue(float value) {
    const double d = value;
    if (std::fabs(d) >= 1e16) return static_cast<float>(d);
    const double scale = Scale(digitsPrecision);
    // A float times 1000 is exact in double. Below 2^52, adding 2^52 and taking it away again
    // leaves the integer nearest to |x|, a midpoint going to the even one, since the sum is
    // rounded to an integer in the default rounding mode (which the physics checks when it
    // starts); from 2^52 on every double is an integer already. This spares a floor (a library
    // call on baseline x86-64) and the tests of the fraction on every rounding of the step.
    constexpr double kTwoPow52 = 4503599627370496.0;
    const double x = d * scale;
    const double magnitude = std::fabs(x);
    const double r = magnitude < kTwoPow52 ? (magnitude + kTwoPow52) - kTwoPow52 : magnitude;
    // x's sign on the result: a negative value that rounds to zero gives -0, as ceil(x - 0.5)
    // does, and a NaN keeps its own sign and payload.
    const double signedR = std::copysign(r, x);
    // For three decimals, a product by 0.001 gives the same float as the quotient by 1000 for
    // every float value (checked over all 2^32 of them): the two doubles differ by an ulp at
    // most, never across a float's rounding boundary. A product costs a fraction of a division.
    if (digitsPrecision == 3) return static_cast<float>(signedR * 0.001);
    return static_cast<float>(signedR / scale);
}

Engine::Vector3 RoundValueHelper::GetRoundedValue(Engine::Vector3 value) {
    const float x = GetRoundedValue(value.x);
    const float y = GetRoundedValue(value.y);
    return {x, y, 0.0f};
}

}  // namespace kovra::Verivi2D::Physics
