/*
 * Checks DetMath's trigonometric functions against the standard library and against exact values
 * at special points. The sweeps compute references in long double, or in double for whole degrees,
 * and allow a small absolute error. Ends of the domain, signed zeros, infinities and NaN are
 * tested one by one, since a sweep with a tolerance would miss them.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/DetMath.h"

namespace {

using namespace Engine;

// Accuracy against long double references; determinism itself is what the golden traces prove.
TEST(DetMathTest, AcosIsAccurateAcrossTheWholeDomainAndItsBranches) {
    // 4001 points, 0.0005 apart, with both ends and zero among them.
    for (int i = -2000; i <= 2000; ++i) {
        const double x = static_cast<double>(i) / 2000.0;
        const long double ref = std::acos(static_cast<long double>(x));
        EXPECT_NEAR(DetMath::Acos(x), static_cast<double>(ref), 1e-15) << x;  // within 2 ulps
    }
    EXPECT_EQ(DetMath::Acos(1.0), 0.0);
    EXPECT_EQ(DetMath::Acos(-1.0), 3.14159265358979311600);
    // Input just outside the domain must give NaN and not be clamped to 1.
    EXPECT_TRUE(std::isnan(DetMath::Acos(1.0000001)));
    EXPECT_TRUE(std::isnan(DetMath::Acos(-1.5)));
    EXPECT_TRUE(std::isnan(DetMath::Acos(std::numeric_limits<double>::quiet_NaN())));
}

TEST(DetMathTest, SinAndCosStayWithinAFewUlpsOverManyTurns) {
    for (int i = -20000; i <= 20000; ++i) {
        // Reaches 20000 * 0.00317 = 63.4 radians, about ten turns either way, so the reduction to
        // one turn is exercised too.
        const float x = static_cast<float>(i) * 0.00317f;
        const float s = static_cast<float>(std::sin(static_cast<long double>(x)));
        const float c = static_cast<float>(std::cos(static_cast<long double>(x)));
        EXPECT_NEAR(DetMath::Sin(x), s, 2e-7f) << x;
        EXPECT_NEAR(DetMath::Cos(x), c, 2e-7f) << x;
    }
    EXPECT_TRUE(std::isnan(DetMath::Sin(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(DetMath::Cos(std::numeric_limits<float>::quiet_NaN())));
}

TEST(DetMathTest, Atan2CoversEveryQuadrantAxisAndSignedZero) {
    for (int i = -300; i <= 300; ++i) {
        // Stepping by 7 from -300 goes from -6 to 1 and skips 0, so this grid has no point with x
        // = 0. The table below covers that axis.
        for (int j = -300; j <= 300; j += 7) {
            const float y = static_cast<float>(i) * 0.37f;
            const float x = static_cast<float>(j) * 0.41f;
            const float ref = static_cast<float>(std::atan2(static_cast<long double>(y), static_cast<long double>(x)));
            EXPECT_NEAR(DetMath::Atan2(y, x), ref, 4e-7f) << y << "," << x;
        }
    }
    const float pi = 3.14159265f;
    struct Case { float y, x, expected; };
    // The sign of a zero picks the side of the cut: y = -0 with x = -1 gives -pi, and y = 0 with x
    // = -0 gives pi, not 0.
    const Case cases[] = {{0.0f, 1.0f, 0.0f},       {0.0f, -1.0f, pi},        {-0.0f, -1.0f, -pi},
                          {1.0f, 0.0f, pi / 2.0f},  {-1.0f, 0.0f, -pi / 2.0f}, {0.0f, -0.0f, pi},
                          {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), pi / 4.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DetMath::Atan2(c.y, c.x), c.expected) << c.y << "," << c.x;
    // Needs signbit, because -0 and 0 compare equal in the checks above.
    EXPECT_TRUE(std::signbit(DetMath::Atan2(-0.0f, 1.0f)));
    EXPECT_TRUE(std::isnan(DetMath::Atan2(std::numeric_limits<float>::quiet_NaN(), 1.0f)));
}

TEST(DetMathTest, WholeDegreeTableIsExactAtQuarterTurnsSymmetricAndPeriodic) {
    struct Case { int deg; float sin, cos; };
    const Case exact[] = {{0, 0.0f, 1.0f}, {90, 1.0f, 0.0f}, {180, 0.0f, -1.0f}, {270, -1.0f, 0.0f},
                          {-90, -1.0f, 0.0f}, {450, 1.0f, 0.0f}};
    for (const Case& c : exact) {
        EXPECT_EQ(DetMath::SinDeg(c.deg), c.sin) << c.deg;
        EXPECT_EQ(DetMath::CosDeg(c.deg), c.cos) << c.deg;
    }
    for (int d = 0; d < 360; ++d) {
        // For d above 180 the argument 180 - d is negative, so this also tests the reduction of
        // negative angles.
        EXPECT_EQ(DetMath::SinDeg(d), DetMath::SinDeg(180 - d)) << d;
        EXPECT_EQ(DetMath::SinDeg(d), -DetMath::SinDeg(-d)) << d;
        EXPECT_EQ(DetMath::SinDeg(d), DetMath::SinDeg(d + 720)) << d;
        const double rad = static_cast<double>(d) * 3.14159265358979323846 / 180.0;
        EXPECT_NEAR(DetMath::SinDeg(d), std::sin(rad), 1e-7) << d;
        EXPECT_NEAR(DetMath::CosDeg(d), std::cos(rad), 1e-7) << d;
    }
    // The largest int leaves 127 after division by 360. Adding 90 to turn cosine into sine before
    // reducing would overflow here.
    EXPECT_EQ(DetMath::CosDeg(std::numeric_limits<int>::max()), DetMath::CosDeg(std::numeric_limits<int>::max() % 360));
}

}  // namespace
