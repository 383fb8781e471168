/*
 * Checks the shared loading bar: starting it raises it to 10, SetProgress lifts it further, and
 * reaching 100 hides it after a rest. Progress set before the start is dropped, so
 * StartLoadAnimation has to come first. The rise is measured on the real clock and the rest on the
 * game clock, which is why the full run is repeated at half time scale.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "menus/LoadingPercentage.h"
#include "tests/menus/support/KitFixture.h"

namespace {

using Kovra::Verivi::LoadingPercentage;
using KitTest::Kit;

// The shared loading bar as the objects every scene shares make it.
struct Bar {
    Kit kit;
    LoadingPercentage* bar = LoadingPercentage::Create();
    double RealSecondsUntil(int percent) {
        return kit.RealSecondsUntil([&] { return bar->progress >= percent; }, 5.0);
    }
};

TEST(LoadingBar, OnlyRisesAndOnlyWhileShown) {
    Bar b;
    b.bar->SetProgress(40);
    b.kit.Frames(30);
    EXPECT_EQ(b.bar->progress, 0);
    b.bar->StartLoadAnimation();
    b.kit.Frames(30);
    EXPECT_EQ(b.bar->progress, 10);
    b.bar->SetProgress(50);
    b.kit.Frames(30);
    // A lower target than the one reached is ignored, so the bar stays at 50.
    b.bar->SetProgress(30);
    b.kit.Frames(30);
    EXPECT_EQ(b.bar->progress, 50);
    EXPECT_TRUE(b.bar->IsShown());
}

TEST(LoadingBar, ARiseShowsItsFirstStepRoundedUp) {
    Bar b;
    b.bar->StartLoadAnimation();
    b.kit.Frames(30);
    ASSERT_EQ(b.bar->progress, 10);
    b.bar->SetProgress(11);
    // One frame covers a small part of the way from 10 to 11; rounding up shows that as 11, where
    // rounding down would still show 10.
    b.kit.Frames(1);
    EXPECT_EQ(b.bar->progress, 11);
}

// A rise takes the same real time at any time scale; the rest after it follows the game clock.
class FullBar : public ::testing::TestWithParam<float> {};

TEST_P(FullBar, ReachesAHundredInARiseAndHidesAfterTheRest) {
    Bar b;
    Engine::Time::setTimeScale(GetParam());
    b.bar->StartLoadAnimation();
    b.kit.Frames(30);
    b.bar->SetProgress(100);
    const double risen = b.RealSecondsUntil(100);
    EXPECT_GE(risen, LoadingPercentage::RISE_SECONDS - KitTest::kFrame - 1e-6);
    EXPECT_LE(risen, LoadingPercentage::RISE_SECONDS + 1e-6);
    const double shownAt = b.kit.GameNow();
    b.kit.RealSecondsUntil([&] { return !b.bar->IsShown(); }, 5.0);
    // A frame advances the game clock by its real length times the scale, so the slack shrinks
    // with it: 2.5 frames at normal speed, 1.25 at half.
    EXPECT_NEAR(b.kit.GameNow() - shownAt, LoadingPercentage::REST_SECONDS, 2.5 * KitTest::kFrame * GetParam());
    // Shown again, it starts from nothing.
    b.bar->panel->SetActive(true);
    EXPECT_EQ(b.bar->progress, 0);
    EXPECT_FLOAT_EQ(b.bar->imageProgressFill->fillAmount(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, FullBar, ::testing::Values(1.0f, 0.5f),
                         [](const auto& p) { return p.param == 1.0f ? std::string("Normal") : std::string("Half"); });

TEST(LoadingBar, ANewLoadOnAFinishingBarStartsFromTheBottom) {
    Bar b;
    b.bar->StartLoadAnimation();
    b.kit.Frames(30);
    b.bar->SetProgress(100);
    b.kit.Frames(5);
    // Makes sure the bar has left 10, so that finding 10 later proves it went back down.
    ASSERT_GT(b.bar->progress, 10);
    b.bar->StartLoadAnimation();
    b.kit.Frames(60);
    EXPECT_TRUE(b.bar->IsShown());
    EXPECT_EQ(b.bar->progress, 10);
}

TEST(LoadingBar, TheReverseResetHidesAtOnce) {
    Bar b;
    b.bar->StartLoadAnimation();
    b.bar->SetProgress(70);
    b.kit.Frames(5);
    b.bar->StartReveseLoadAnimation();
    EXPECT_FALSE(b.bar->IsShown());
    EXPECT_EQ(b.bar->progress, 0);
    // Time for the interrupted rise to show itself if the reset had left it running.
    b.kit.Frames(60);
    EXPECT_EQ(b.bar->progress, 0);
}

}  // namespace
