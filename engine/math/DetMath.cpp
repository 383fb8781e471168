#include "engine/math/DetMath.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

static_assert(FLT_EVAL_METHOD == 0, "intermediate results must not carry excess precision");
static_assert(std::numeric_limits<double>::is_iec559, "IEEE 754 doubles are required");
#ifdef __FAST_MATH__
#error "DetMath must not be compiled with fast-math"
#endif

namespace Engine::DetMath {
namespace {

constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kPiOver2 = 1.57079632679489655800e+00;
constexpr double kPiOver2Low = 6.12323399573676603587e-17;
constexpr double kPiOver6 = 5.23598775598298815658e-01;
// pi/2 split so that k * kPiOver2Hi is exact for the quadrant counts that float inputs reach.
constexpr double kPiOver2Hi = 1.57079632673412561417e+00;
constexpr double kPiOver2Tail = 6.07710050650619224932e-11;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kSqrt3 = 1.73205080756887719318e+00;
constexpr double kTanPiOver12 = 2.67949192431122695700e-01;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Taylor series on |r| <= pi/4, Horner form in r*r; the first dropped term is below 1e-16.
double SinPoly(double r) {
    const double z = r * r;
    const double p = -1.0 / 6.0 + z * (1.0 / 120.0 + z * (-1.0 / 5040.0 + z * (1.0 / 362880.0 +
        z * (-1.0 / 39916800.0 + z * (1.0 / 6227020800.0 + z * (-1.0 / 1307674368000.0))))));
    return r + (r * z) * p;
}

double CosPoly(double r) {
    const double z = r * r;
    const double p = -0.5 + z * (1.0 / 24.0 + z * (-1.0 / 720.0 + z * (1.0 / 40320.0 +
        z * (-1.0 / 3628800.0 + z * (1.0 / 479001600.0 + z * (-1.0 / 87178291200.0 +
        z * (1.0 / 20922789888000.0)))))));
    return 1.0 + z * p;
}

// Arc tangent on |u| <= tan(pi/12): odd series up to u^27.
double AtanSmall(double u) {
    const double z = u * u;
    double p = -1.0 / 27.0;
    for (int k = 12; k >= 1; --k) {
        const double term = (k % 2 == 0 ? 1.0 : -1.0) / static_cast<double>(2 * k + 1);
        p = term + z * p;
    }
    return u + (u * z) * p;
}

// Arc tangent of a non-negative value (infinity included).
double AtanNonNegative(double t) {
    if (t > 1.0) return kPiOver2 - AtanNonNegative(1.0 / t);
    if (t > kTanPiOver12) return kPiOver6 + AtanSmall((t * kSqrt3 - 1.0) / (kSqrt3 + t));
    return AtanSmall(t);
}

// Rational approximation of (asin(x) - x) / x^3 in z = x*x for |x| <= 0.5 (Remez coefficients of
// the classic public-domain libm).
double AsinRational(double z) {
    const double p = z * (1.66666666666666657415e-01 + z * (-3.25565818622400915405e-01 +
        z * (2.01212532134862925881e-01 + z * (-4.00555345006794114027e-02 +
        z * (7.91534994289814532176e-04 + z * 3.47933107596021167570e-05)))));
    const double q = 1.0 + z * (-2.40339491173441421878e+00 + z * (2.02094576023350569471e+00 +
        z * (-6.88283971605453293030e-01 + z * 7.70381505559019352791e-02)));
    return p / q;
}

// Reduces x to r in [-pi/4, pi/4] and the quadrant x lies in; false for non-finite or huge x.
bool Reduce(double x, double& r, int& quadrant) {
    if (!(std::fabs(x) < 1.0e9)) return false;
    const double k = std::floor(x * kTwoOverPi + 0.5);
    r = (x - k * kPiOver2Hi) - k * kPiOver2Tail;
    const double m = k - 4.0 * std::floor(k * 0.25);
    quadrant = static_cast<int>(m);
    return true;
}

double SinD(double x) {
    double r = 0.0;
    int q = 0;
    if (!Reduce(x, r, q)) return kNaN;
    switch (q) {
        case 0: return SinPoly(r);
        case 1: return CosPoly(r);
        case 2: return -SinPoly(r);
        default: return -CosPoly(r);
    }
}

double CosD(double x) {
    double r = 0.0;
    int q = 0;
    if (!Reduce(x, r, q)) return kNaN;
    switch (q) {
        case 0: return CosPoly(r);
        case 1: return -SinPoly(r);
        case 2: return -CosPoly(r);
        default: return SinPoly(r);
    }
}

std::array<float, 360> BuildSineTable() {
    std::array<float, 360> table{};
    constexpr double kDegToRad = kPi / 180.0;
    for (int d = 0; d <= 90; ++d) {
        // The half of the quarter nearer each polynomial's centre keeps the error smallest.
        const double v = d <= 45 ? SinPoly(static_cast<double>(d) * kDegToRad)
                                 : CosPoly(static_cast<double>(90 - d) * kDegToRad);
        const float f = static_cast<float>(v);
        table[static_cast<std::size_t>(d)] = f;
        table[static_cast<std::size_t>(180 - d)] = f;
        if (d > 0) table[static_cast<std::size_t>(180 + d)] = -f;
        if (d > 0 && d < 90) table[static_cast<std::size_t>(360 - d)] = -f;
    }
    return table;
}

const std::array<float, 360>& SineTable() {
    static const std::array<float, 360> table = BuildSineTable();
    return table;
}

}  // namespace

double Acos(double x) {
    if (std::isnan(x) || x > 1.0 || x < -1.0) return kNaN;
    if (x == 1.0) return 0.0;
    if (x == -1.0) return kPi;
    if (std::fabs(x) < 0.5) {
        const double r = AsinRational(x * x);
        return kPiOver2 - (x - (kPiOver2Low - x * r));
    }
    if (x < 0.0) {
        const double z = (1.0 + x) * 0.5;
        const double s = std::sqrt(z);
        const double w = AsinRational(z) * s - kPiOver2Low;
        return kPi - 2.0 * (s + w);
    }
    const double z = (1.0 - x) * 0.5;
    const double s = std::sqrt(z);
    return 2.0 * (s + s * AsinRational(z));
}

float Sin(float radians) { return static_cast<float>(SinD(static_cast<double>(radians))); }

float Cos(float radians) { return static_cast<float>(CosD(static_cast<double>(radians))); }

float Atan2(float y, float x) {
    if (std::isnan(y) || std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
    const double ay = std::fabs(static_cast<double>(y));
    const double ax = std::fabs(static_cast<double>(x));
    double a = 0.0;
    if (ay == 0.0) {
        a = 0.0;
    } else if (ax == 0.0) {
        a = kPiOver2;
    } else if (std::isinf(ay) && std::isinf(ax)) {
        a = kPi / 4.0;
    } else {
        a = AtanNonNegative(ay / ax);
    }
    if (std::signbit(x)) a = kPi - a;
    return static_cast<float>(std::signbit(y) ? -a : a);
}

float SinDeg(int degrees) {
    int d = degrees % 360;
    if (d < 0) d += 360;
    return SineTable()[static_cast<std::size_t>(d)];
}

float CosDeg(int degrees) {
    // Adding 90 first could overflow at the top of the int range.
    int d = degrees % 360;
    if (d < 0) d += 360;
    return SinDeg(d + 90);
}

}  // namespace Engine::DetMath
