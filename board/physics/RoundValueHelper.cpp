#include "board/physics/RoundValueHelper.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "board/physics/FloatPolicy.h"
#include "board/physics/RoundValueHelperInline.h"

namespace kovra::Verivi2D::Physics {

int RoundValueHelper::digitsPrecision = 3;

namespace {

// 10^n for the n whose power double holds exactly; the repeated products by 10 give the same
// values, since every partial product is exact too. A lookup instead of a chain of dependent
// multiplications on every rounding.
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
    if (digitsPrecision == 3) return RoundValueHelperInline::ThreeDecimals(value);
    const double d = value;
    if (std::fabs(d) >= 1e16) return static_cast<float>(d);
    const double scale = Scale(digitsPrecision);
    return static_cast<float>(RoundValueHelperInline::NearestEven(d * scale) / scale);
}

Engine::Vector3 RoundValueHelper::GetRoundedValue(Engine::Vector3 value) { return RoundValueHelperInline::Round(value); }

}  // namespace kovra::Verivi2D::Physics
