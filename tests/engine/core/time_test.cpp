/*
 * Checks how frame time becomes game time and fixed steps by driving a test app with chosen frame
 * lengths. The expected counts and sums follow by arithmetic from the frames run so far, including
 * an opening Step before the ones being measured.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "tests/support/TestApp.h"

namespace {

class FixedCounter : public Engine::Component {
public:
    int steps = 0;
    std::vector<float> deltas;

protected:
    // Inside a fixed step deltaTime() reads as the fixed step length, not the frame's.
    void FixedUpdate() override {
        ++steps;
        deltas.push_back(Engine::Time::deltaTime());
    }
};

struct StepCase {
    const char* name;
    double dt;
    float timeScale;
    int frames;
    int expectedSteps;
};

class FixedStepTable : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStepTable, StepsFollowGameTime) {
    const StepCase& c = GetParam();
    Testing::TestApp app;
    auto* counter = Engine::GameObject::Create("c")->AddComponent<FixedCounter>();
    app.Step();  // Start runs; a sixtieth of a second passes
    Engine::Time::setTimeScale(c.timeScale);
    app.Step(c.frames, c.dt);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    for (float d : counter->deltas) EXPECT_EQ(d, Engine::kFixedDt);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FixedStepTable,
    ::testing::Values(StepCase{"At60fps", 1.0 / 60, 1.0f, 60, 50}, StepCase{"At30fps", 1.0 / 30, 1.0f, 30, 50},
                      StepCase{"HalfSpeed", 1.0 / 60, 0.5f, 60, 25}, StepCase{"Stopped", 1.0 / 60, 0.0f, 60, 0},
                      // A one-second stall counts as a third of a second.
                      StepCase{"StallIsCapped", 1.0, 1.0f, 1, 17}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Time, FixedStepsPerFramePatternAt30And60) {
    Testing::TestApp app;
    app.Step();
    std::vector<int> at60, at30;
    for (int i = 0; i < 6; ++i) {
        app.Step(1, 1.0 / 60);
        at60.push_back(app.time().fixedStepsThisFrame());
    }
    for (int i = 0; i < 6; ++i) {
        app.Step(1, 1.0 / 30);
        at30.push_back(app.time().fixedStepsThisFrame());
    }
    // Seven sixtieths, the opening frame included, make 0.1167 s, or 5 steps. The 0.0167 s left
    // over plus six thirtieths make 0.2167 s, or 10 more.
    int sum60 = 0, sum30 = 0;
    for (int n : at60) {
        EXPECT_LE(n, 1);
        sum60 += n;
    }
    for (int n : at30) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 2);
        sum30 += n;
    }
    EXPECT_EQ(sum60, 5);
    EXPECT_EQ(sum30, 10);
}

TEST(Time, ClocksAndScale) {
    Testing::TestApp app;
    app.Step(1, 0.1);
    Engine::Time::setTimeScale(0.5f);
    app.Step(10, 0.1);
    // Game time is 0.1 at full speed plus 10 * 0.1 * 0.5, while the unscaled clocks add the full
    // 1.0.
    EXPECT_NEAR(Engine::Time::time(), 0.6, 1e-5);
    EXPECT_NEAR(Engine::Time::unscaledTime(), 1.1, 1e-5);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 1.1, 1e-5);
    EXPECT_NEAR(Engine::Time::deltaTime(), 0.05, 1e-6);
    EXPECT_EQ(Engine::Time::frameCount(), 11);
}

TEST(Time, PausedApplicationStopsGameTimeButNotRealTime) {
    Testing::TestApp app;
    app.Step(2, 0.1);
    const float before = Engine::Time::time();
    app.app().SetApplicationPaused(true);
    app.Step(5, 0.1);
    EXPECT_FLOAT_EQ(Engine::Time::time(), before);
    app.app().SetApplicationPaused(false);
    app.Step(2, 0.1);
    // Growth is enough here, since the first frame after resuming adds no game time; real time
    // counts all nine frames.
    EXPECT_GT(Engine::Time::time(), before);
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 0.9, 1e-5);
}

}  // namespace

namespace {

TEST(Time, TheFirstFrameAfterTheBackgroundAddsNoGameTime) {
    Testing::TestApp app;
    app.Step(2, 0.1);
    app.app().SetApplicationPaused(true);
    app.Step(1, 0.1);
    const float before = Engine::Time::time();
    app.clock().Advance(30.0);  // the loop stood still while in the background
    app.app().SetApplicationPaused(false);
    app.Step(1, 0.1);
    EXPECT_FLOAT_EQ(Engine::Time::time(), before);
    // 0.2 before the pause, 0.1 during it, 30 in the background and 0.1 after it.
    EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 30.4, 1e-4);
    app.Step(1, 0.1);
    EXPECT_NEAR(Engine::Time::time(), before + 0.1f, 1e-5);
}

}  // namespace
