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
    // A float times 1000 is exact in double, and so are floor and the difference below, so the
    // tie test is exact and independent of the rounding mode.
    const double x = d * scale;
    const double below = std::floor(x);
    const double frac = x - below;
    // Whether to round up is a coin toss for the values of a step, so it is added as 0 or 1
    // rather than decided by a jump the processor would mispredict half of the time. An exact
    // midpoint is rare, and only then is the parity of `below` needed.
    bool up = frac > 0.5;
    if (frac == 0.5) up = std::fmod(below, 2.0) != 0.0;
    double r = below + static_cast<double>(up);
    // A negative value that rounds to zero keeps its sign, as ceil(x - 0.5) gives it. A non-zero
    // r already has the sign of x (and a NaN r is x's own NaN), so taking x's sign changes only a
    // zero, and also undoes the +0 that adding 0 makes of a -0.
    r = std::copysign(r, x);
    return static_cast<float>(r / scale);
}

Engine::Vector3 RoundValueHelper::GetRoundedValue(Engine::Vector3 value) {
    const float x = GetRoundedValue(value.x);
    const float y = GetRoundedValue(value.y);
    return {x, y, 0.0f};
}

}  // namespace kovra::Verivi2D::Physics
