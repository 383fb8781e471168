/*
 * Checks that a change of orientation fades the canvas out, turns it while unseen and fades it
 * back in, and that asking for the present angles starts nothing. The tests count steps and read
 * the alpha and the angle after each one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "hud/GameplayOriantation.h"
#include "tests/support/TestApp.h"

namespace {

using Kovra::Verivi::GameplayOriantation;

// The app comes first among the members, so it exists before the constructor creates objects in
// it. The canvas group is assigned before the first step.
struct Turner {
    Testing::TestApp app;
    GameplayOriantation* turner = nullptr;
    Engine::CanvasGroup* group = nullptr;

    Turner() {
        Engine::GameObject* canvas = Engine::GameObject::Create("GameplayView");
        turner = canvas->AddComponent<GameplayOriantation>();
        group = canvas->AddComponent<Engine::CanvasGroup>();
        turner->cg = group;
        app.Step();
    }
    float Z() const { return turner->transform()->localEulerAngles().z; }
};

TEST(GameplayOriantation, TheSameAnglesChangeNothing) {
    Turner t;
    t.app.StepWith([&] { t.turner->ChangeOriantation({0, 0, 0}); });
    t.app.Step(30);
    EXPECT_FLOAT_EQ(t.group->alpha, 1.0f);
    EXPECT_EQ(t.turner->RunningRoutineCount(), 0u);
}

// At 60 frames a second each 0.15 s phase takes nine frames; the canvas turns only once it is out
// and is drawn turned while still unseen, then comes back in.
TEST(GameplayOriantation, FadesOutTurnsUnseenAndFadesBackIn) {
    Turner t;
    t.app.StepWith([&] { t.turner->ChangeOriantation({0, 0, 90}); });
    EXPECT_LT(t.group->alpha, 1.0f);
    // One of nine frames leaves an alpha of about 1 - 1/9 = 0.89.
    EXPECT_GT(t.group->alpha, 0.8f);
    // Starts at 1 because StepWith already ran the first frame of the fade.
    int outFrames = 1;
    float previous = t.group->alpha;
    while (std::fabs(t.Z() - 90.0f) > 0.01f && outFrames < 60) {
        t.app.Step();
        ++outFrames;
        if (std::fabs(t.Z() - 90.0f) > 0.01f) {
            EXPECT_LE(t.group->alpha, previous) << "the fade-out went back up";
            previous = t.group->alpha;
        }
    }
    // 0.15 * 60 + 1 = 10, so 9 to 11 frames pass.
    EXPECT_NEAR(outFrames, 0.15 * 60 + 1, 1.0);
    EXPECT_FLOAT_EQ(t.group->alpha, 0.0f) << "visible in the frame it turned";
    int inFrames = 0;
    while (t.group->alpha < 1.0f && inFrames < 60) {
        t.app.Step();
        ++inFrames;
    }
    EXPECT_NEAR(inFrames, 0.15 * 60, 1.0);
    t.app.Step(2);
    EXPECT_FLOAT_EQ(t.group->alpha, 1.0f);
    EXPECT_EQ(t.turner->RunningRoutineCount(), 0u);
    EXPECT_NEAR(t.Z(), 90.0f, 0.01f);
}

}  // namespace
