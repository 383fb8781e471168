#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurveTest, EmptySingleKeyAndHeldEnds) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    const AnimationCurve one{{0.5f, 2.0f, 3.0f, 3.0f}};
    EXPECT_EQ(one.Evaluate(-10.0f), 2.0f);
    EXPECT_EQ(one.Evaluate(10.0f), 2.0f);
    const AnimationCurve ramp{{0.0f, 1.0f, 5.0f, 5.0f}, {1.0f, 3.0f, 5.0f, 5.0f}};
    EXPECT_EQ(ramp.Evaluate(-0.5f), 1.0f);
    EXPECT_EQ(ramp.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(ramp.Evaluate(1.0f), 3.0f);
    EXPECT_EQ(ramp.Evaluate(1.5f), 3.0f);
    EXPECT_TRUE(std::isnan(ramp.Evaluate(std::numeric_limits<float>::quiet_NaN())));
}

TEST(AnimationCurveTest, HermiteBetweenKeysWithOvershootNotClamped) {
    // Slope-matched tangents reproduce a straight line exactly at the dyadic points.
    const AnimationCurve line{{0.0f, 0.0f, 2.0f, 2.0f}, {2.0f, 4.0f, 2.0f, 2.0f}};
    EXPECT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(line.Evaluate(1.0f), 2.0f);
    // Flat tangents ease: the midpoint is the mean, a quarter is 5/32 of the rise.
    const AnimationCurve ease{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    EXPECT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    // Steep tangents between equal values overshoot above both keys.
    const AnimationCurve bump{{0.0f, 1.0f, 4.0f, 4.0f}, {1.0f, 1.0f, -4.0f, -4.0f}};
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 2.0f);
}

TEST(AnimationCurveTest, KeysAreFoundByTimeWhateverOrderTheyCameIn) {
    const AnimationCurve curve{{2.0f, 20.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f, 0.0f}};
    EXPECT_EQ(curve.keys().front().time, 0.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 15.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 5.0f);
    // Of two keys at one time, the later-given one answers at that time and starts the next segment.
    const AnimationCurve jump{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f, 0.0f},
                              {2.0f, 5.0f, 0.0f, 0.0f}};
    EXPECT_EQ(jump.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(jump.Evaluate(1.5f), 5.0f);
    EXPECT_EQ(jump.Evaluate(0.5f), 0.5f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheSegmentStart) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepOut{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f, 0.0f, 0.0f}};
    const AnimationCurve stepIn{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, inf, 0.0f}};
    for (float t : {0.1f, 0.5f, 0.99f}) {
        EXPECT_EQ(stepOut.Evaluate(t), 1.0f) << t;
        EXPECT_EQ(stepIn.Evaluate(t), 1.0f) << t;
    }
    EXPECT_EQ(stepOut.Evaluate(1.0f), 3.0f);
}

}  // namespace
