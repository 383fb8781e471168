#include <gtest/gtest.h>

#include <cmath>

#include "core/DataManager.h"
#include "tests/board/player/TurnScene.h"

namespace {

using namespace TurnTesting;

struct RaisedCounts {
    int sliderPress = 0, sliderPressOver = 0, dragStart = 0, dragOver = 0;
};

// The striker's own input (slider and aim action) reaches the player's four events only when the
// game looks online, so that the other phone can be told.
TEST(Routing, OnlyAnOnlineLookingGameRaisesTheFourInputEvents) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online);
        TurnScene s(online);
        ASSERT_NE(s.striker, nullptr);
        RaisedCounts n;
        s.player->onSliderPress.Add([&] { ++n.sliderPress; });
        s.player->onSliderPressOver.Add([&] { ++n.sliderPressOver; });
        s.player->onDragStart.Add([&] { ++n.dragStart; });
        s.player->onDragOver.Add([&] { ++n.dragOver; });
        ASSERT_TRUE(s.StartTurn());
        s.slider->sliderPower->actionsToCallOnDown.Raise();
        s.slider->sliderPower->actionsToCallOnUp.Raise();
        s.aim->pointerDownActions.Raise();
        s.aim->pointerUpActions.Raise();
        const int expected = online ? 1 : 0;
        EXPECT_EQ(n.sliderPress, expected);
        EXPECT_EQ(n.sliderPressOver, expected);
        EXPECT_EQ(n.dragStart, expected);
        EXPECT_EQ(n.dragOver, expected);
        // Both ways the striker itself is hooked to the input exactly once.
        EXPECT_EQ(s.aim->pointerDownActions.Count(), 1u);
        EXPECT_EQ(s.slider->sliderPower->actionsToCallOnDown.Count(), 1u);
        // Hiding releases every hook of the chosen way.
        s.striker->Hide();
        EXPECT_EQ(s.aim->pointerDownActions.Count(), 0u);
        EXPECT_EQ(s.aim->pointerUpActions.Count(), 0u);
        EXPECT_EQ(s.slider->sliderPower->actionsToCallOnDown.Count(), 0u);
        EXPECT_EQ(s.slider->sliderPower->actionsToCallOnUp.Count(), 0u);
    }
}

// The aiming guide plays on the first turn of an online-looking game for players with at most
// three games.
TEST(Routing, TheAimingGuideIsForTheFirstOnlineTurnsOfNewPlayers) {
    struct Case {
        bool online;
        int totalGames;
        bool firstTurn;
        bool guide;
    };
    const Case cases[] = {
        {true, 0, true, true}, {true, 3, true, true}, {true, 4, true, false},
        {false, 0, true, false}, {true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.online << " " << c.totalGames << " " << c.firstTurn);
        TurnScene s(c.online);
        auto* data = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        DataManager::Instance = data;
        data->revaroPlayerData.totalGames = c.totalGames;
        s.player->isFirstTurn = c.firstTurn;
        s.player->TurnStart(c.firstTurn);
        EXPECT_EQ(s.player->isAnimStart, c.guide);
        EXPECT_EQ(static_cast<bool>(s.player->trajAnimCoroutine), c.guide);
        DataManager::Instance.reset();
    }
}

// A shot decided elsewhere: the smallest power shoots, anything below does not; a shot that goes
// stops the turn timer.
TEST(AimAction, AReplayedShotNeedsTheSmallestPowerAndStopsTheTimer) {
    struct Case {
        float below;  // how far under the smallest power
        bool shoots;
    };
    const Case cases[] = {{0.0f, true}, {1e-4f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.below);
        TurnScene s;
        ASSERT_TRUE(s.StartTurn());
        ASSERT_TRUE(s.TimerRuns());
        const float p = s.striker->trajectory->minPowerOffset - c.below;
        s.aim->OnShoot(p);
        EXPECT_EQ(s.Current() == s.power, c.shoots);
        EXPECT_EQ(s.power->IsHitted(), c.shoots);
        EXPECT_EQ(s.TimerRuns(), !c.shoots);
        if (c.shoots) {
            EXPECT_FLOAT_EQ(s.power->power, p);
        }
    }
}

// A release by hand below the smallest power is no shot: the disc's feedback gets the release and
// the turn's time keeps running.
TEST(AimAction, AReleaseBelowTheSmallestPowerIsNoShot) {
    TurnScene s;
    ASSERT_TRUE(s.StartTurn());
    int ups = 0;
    s.aim->pointerUpActions.Add([&] { ++ups; });
    s.Shoot({0.0f, -0.05f, 0.0f});
    ASSERT_LT(s.striker->trajectory->powerAmount, s.striker->trajectory->minPowerOffset);
    EXPECT_TRUE(s.TimerRuns());
    EXPECT_EQ(s.Current(), s.aim);
    EXPECT_FALSE(s.power->IsHitted());
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(s.aim->isPointerDown);
}

// On a spot a coin covers, neither a press nor a replayed shot starts anything.
TEST(AimAction, NothingShootsFromAnOccupiedSpot) {
    TurnScene s;
    ASSERT_TRUE(s.StartTurn());
    ASSERT_FALSE(s.board->coins.empty());
    s.striker->transform()->setPosition(s.board->coins.front()->transform()->position());
    ASSERT_FALSE(s.striker->IsMyPositionValid());
    s.aim->InputManager_onPointerDown();
    EXPECT_FALSE(s.aim->isPointerDown);
    s.aim->InputManager_onPointerUp();
    s.aim->OnShoot(0.8f);
    EXPECT_EQ(s.Current(), s.aim);
    EXPECT_FALSE(s.power->IsHitted());
    EXPECT_TRUE(s.TimerRuns());
}

// Activating the running power action again neither hits again nor restarts the rest count.
TEST(PowerAction, ASecondActivationDoesNotHitAgain) {
    TurnScene s;
    ASSERT_TRUE(s.StartTurn());
    s.aim->OnShoot(0.7f);
    ASSERT_TRUE(s.power->IsHitted());
    const float hitAt = s.power->hitTime;
    s.app->Step(10);
    const int steps = s.power->FixedStepsSinceHit();
    ASSERT_GT(steps, 0);
    s.power->Activate();
    s.handler->ActivateAction(s.power);
    EXPECT_FLOAT_EQ(s.power->hitTime, hitAt);
    EXPECT_EQ(s.power->FixedStepsSinceHit(), steps);
    ASSERT_TRUE(s.app->StepUntil([&] { return s.game.turnEnds > 0; }, 3000));
    s.app->StepSeconds(1.0);
    EXPECT_EQ(s.game.turnEnds, 1);
}

}  // namespace
