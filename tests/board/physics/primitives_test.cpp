/*
 * Checks the arithmetic the physics is built on: the floating-point environment, the vector and
 * ratio helpers, and the sum and difference of forces. Most comparisons are exact, because a
 * change in the last bit here can spread through later steps; the computed angles are allowed a
 * few units in the last place. The tests share no state and can run in any order.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "board/physics/FloatPolicy.h"
#include "board/physics/Force.h"
#include "board/physics/PhysicsMath.h"

namespace {

namespace ph = kovra::Verivi2D::Physics;
using Engine::Vector3;

TEST(FloatPolicyTest, EnvironmentIsTheDefaultOne) { EXPECT_TRUE(ph::FloatPolicy::CheckEnvironment()); }

// Fails when the physics library is built with contraction into fused multiply-adds.
TEST(FloatPolicyTest, MultiplyAddIsNotContracted) {
    if (!ph::FloatPolicy::ContractionProbeRunnable()) GTEST_SKIP() << "no FMA on this CPU";
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24: the last term is lost when the product is rounded first.
    volatile float a = 1.000244140625f;
    // This is -(1 + 2^-11), so rounding the product first gives exactly 0, while a fused operation
    // leaves 2^-24. Volatile makes the values be read at run time instead of being folded by the
    // compiler.
    volatile float c = -1.00048828125f;
    const float separate = ph::FloatPolicy::ContractionProbe(a, a, c);
    const float fused = std::fma(static_cast<float>(a), static_cast<float>(a), static_cast<float>(c));
    EXPECT_EQ(separate, 0.0f);
    // Shows that the chosen inputs do tell the two ways apart; otherwise the check above would
    // prove nothing.
    EXPECT_NE(fused, separate);
}

TEST(PhysicsMathTest, UnitGivesZeroForTinyAndNonFiniteVectors) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The last case has finite parts, but its length, about 4.2e38, is above the largest float.
    // Giving zero for all of these keeps NaN and infinity out of later sums.
    const Vector3 zeroCases[] = {{0.0f, 0.0f, 0.0f}, {1e-5f, 0.0f, 0.0f}, {nan, 1.0f, 0.0f},
                                 {inf, 0.0f, 0.0f},  {inf, -inf, 0.0f},  {3e38f, 3e38f, 0.0f}};
    for (const Vector3& v : zeroCases) EXPECT_EQ(ph::PhysicsMath::Unit(v), Vector3::zero()) << v.x << "," << v.y;
    EXPECT_EQ(ph::PhysicsMath::Unit(Vector3{3.0f, -4.0f, 0.0f}), (Vector3{0.6f, -0.8f, 0.0f}));
    // The smallest length tested that still counts: 2e-5 gives a full unit vector, while 1e-5
    // above gives zero.
    EXPECT_EQ(ph::PhysicsMath::Unit(Vector3{2e-5f, 0.0f, 0.0f}), (Vector3{1.0f, 0.0f, 0.0f}));
}

TEST(PhysicsMathTest, AngleRatioAndClamp) {
    // A zero vector has no angle, and the result is defined as 0 rather than NaN.
    EXPECT_EQ(ph::PhysicsMath::AngleDeg(Vector3{1.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 0.0f}), 0.0f);
    EXPECT_FLOAT_EQ(ph::PhysicsMath::AngleDeg(Vector3{1.0f, 0.0f, 0.0f}, Vector3{0.0f, 2.0f, 0.0f}), 90.0f);
    EXPECT_FLOAT_EQ(ph::PhysicsMath::AngleDeg(Vector3{1.0f, 0.0f, 0.0f}, Vector3{-3.0f, 0.0f, 0.0f}), 180.0f);
    EXPECT_FLOAT_EQ(ph::PhysicsMath::AngleDeg(Vector3{1.0f, 1.0f, 0.0f}, Vector3{1.0f, 0.0f, 0.0f}), 45.0f);
    // A zero divisor gives 0, and other results are held between 0 and 1: 5 / 2 becomes 1 and -1 /
    // 2 becomes 0.
    EXPECT_EQ(ph::PhysicsMath::Ratio(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(ph::PhysicsMath::Ratio(5.0f, 2.0f), 1.0f);
    EXPECT_EQ(ph::PhysicsMath::Ratio(-1.0f, 2.0f), 0.0f);
    EXPECT_EQ(ph::PhysicsMath::Ratio(1.0f, 4.0f), 0.25f);
}

TEST(ForceTest, AdditionAndSubtractionOfOpposedAndCrossedForces) {
    struct Case { ph::Force a, b; bool subtract; float magnitude; Vector3 direction; };
    const Vector3 px{1.0f, 0.0f, 0.0f};
    const Vector3 nx{-1.0f, 0.0f, 0.0f};
    const Vector3 py{0.0f, 1.0f, 0.0f};
    const Case cases[] = {
        {{2.0f, px}, {3.0f, nx}, false, 1.0f, nx},              // the larger opposite force turns it round
        {{3.0f, px}, {3.0f, nx}, false, 0.0f, Vector3::zero()},  // equal and opposite cancel
        {{3.0f, px}, {3.0f, px}, true, 0.0f, Vector3::zero()},
        {{3.0f, px}, {4.0f, py}, false, 5.0f, {0.6f, 0.8f, 0.0f}},
        {{3.0f, px}, {4.0f, py}, true, 5.0f, {0.6f, -0.8f, 0.0f}},
        {{5.0f, px}, {2.0f, px}, true, 3.0f, px},
    };
    for (const Case& c : cases) {
        // Forces add as vectors: 3 along x and 4 along y give length 5 and direction (0.6, 0.8). A
        // reversal shows in the direction, not as a negative magnitude.
        const ph::Force r = c.subtract ? c.a - c.b : c.a + c.b;
        EXPECT_EQ(r.magnitude, c.magnitude);
        EXPECT_EQ(r.direction, c.direction);
    }
    // Below the direction threshold the magnitude is still the length of the sum.
    const ph::Force tiny = ph::Force(1.0f, px) + ph::Force(0.999995f, nx);
    EXPECT_GT(tiny.magnitude, 0.0f);
    EXPECT_EQ(tiny.direction, Vector3::zero());
}

}  // namespace
