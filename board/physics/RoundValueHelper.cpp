#include "board/physics/RoundValueHelper.h"

#include <cmath>

#include "board/physics/FloatPolicy.h"

namespace kovra::Verivi2D::Physics {

int RoundValueHelper::digitsPrecision = 3;

float RoundValueHelper::GetRoundedValue(float value) {
    const double d = value;
    if (std::fabs(d) >= 1e16) return static_cast<float>(d);
    double scale = 1.0;
    for (int i = 0; i < digitsPrecision; ++i) scale *= 10.0;
    // A float times 1000 is exact in double, and so are floor and the difference below, so the
    // tie test is exact and independent of the rounding mode.
    const double x = d * scale;
    const double below = std::floor(x);
    const double frac = x - below;
    double r = below;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(below, 2.0) != 0.0)) r = below + 1.0;
    // A negative value that rounds to zero keeps its sign, as ceil(x - 0.5) gives it.
    if (r == 0.0) r = std::copysign(0.0, x);
    return static_cast<float>(r / scale);
}

Engine::Vector3 RoundValueHelper::GetRoundedValue(Engine::Vector3 value) {
    const float x = GetRoundedValue(value.x);
    const float y = GetRoundedValue(value.y);
    return {x, y, 0.0f};
}

}  // namespace kovra::Verivi2D::Physics
