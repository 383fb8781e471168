#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/views/GameOverView.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "engine/time/Time.h"
#include "flow/GameManager.h"
#include "menus/anim/TimeLeftAnimation.h"
#include "rules/OfflineGameMode.h"
#include "tests/rules/ColourRaceGame.h"
#include "tests/support/MatchHarness.h"

namespace {

using namespace Kovra::Verivi;
using RulesTesting::ColourRaceGame;
using RulesTesting::FirstCoinOnBoard;
using Testing::MatchHarness;

constexpr double kFrame = 1.0 / 60.0;
// A wait ends on the first frame at or past its time; the check sees it at the end of that frame.
constexpr double kSlack = 2.0 * kFrame;

double GameNow() { return Engine::Time::time(); }
double RealNow() { return Engine::Time::realtimeSinceStartup(); }

struct Timeline : ::testing::Test {
    ColourRaceGame game;
    MatchHarness h;

    // Starts the match and steps until the first turn has begun.
    void StartAndOpen() {
        h.Start(game, h.offlineMode());
        ASSERT_TRUE(h.app().StepUntil([this] { return game.turnStarts == 1; }, 600));
    }
};

// The first turn opens after the colour display, on game time whatever the time scale.
class FirstTurn : public Timeline, public ::testing::WithParamInterface<float> {};

TEST_P(FirstTurn, OpensFourSecondsOfGameTimeAfterTheMatchOpens) {
    Engine::Time::setTimeScale(GetParam());
    const double game0 = GameNow();
    const double real0 = RealNow();
    h.Start(game, h.offlineMode());
    EXPECT_TRUE(h.screen().isShown);
    ASSERT_TRUE(h.app().StepUntil([this] { return game.turnStarts == 1; }, 1200));
    EXPECT_NEAR(GameNow() - game0, 4.0, kSlack * GetParam());
    EXPECT_NEAR(RealNow() - real0, 4.0 / GetParam(), kSlack);
    // Seat 0 opens a first match, and nothing was shown in between on one phone.
    EXPECT_EQ(h.current(), h.mode()->players[0]);
    EXPECT_TRUE(h.popups().actions.empty());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FirstTurn, ::testing::Values(1.0f, 0.5f));

// A pocketed striker adds its 2 s to the verdict and the foul banner holds the turn 2 s more;
// the wait is real time, so a slowed game does not stretch it.
class StrikerFoul : public Timeline, public ::testing::WithParamInterface<float> {};

TEST_P(StrikerFoul, StartsTheNextTurnFourSecondsOfRealTimeLater) {
    StartAndOpen();
    ASSERT_TRUE(h.WaitForAim());
    BasePlayer* fouler = h.current();
    Engine::Time::setTimeScale(GetParam());
    ASSERT_TRUE(h.PlayOutcome({}, true));
    const double real0 = RealNow();
    EXPECT_FLOAT_EQ(game.nextTurnData.startTurnDelay, 4.0f);
    ASSERT_FALSE(h.popups().actions.empty());
    EXPECT_EQ(h.popups().actions.back().popUpType, PopUpType::In_Game_Big);
    EXPECT_TRUE(h.popups().actions.back().stopTime);

    ASSERT_TRUE(h.app().StepUntil([this] { return game.turnStarts == 2; }, 1200));
    EXPECT_NEAR(RealNow() - real0, 4.0, kSlack);
    EXPECT_NE(h.current(), fouler);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, StrikerFoul, ::testing::Values(1.0f, 0.5f));

TEST_F(Timeline, TheWinnerShowsAfterOneAndAHalfSecondsAndTheGameOverScreenFourSecondsLater) {
    game.coinsToWin = 1;
    StartAndOpen();
    ASSERT_TRUE(h.WaitForAim());
    PlayerTeam* winner = h.current()->team;
    ASSERT_TRUE(h.PlayOutcome({{FirstCoinOnBoard(h.board(), winner->coinType), 1}}));
    const double game0 = GameNow();
    EXPECT_TRUE(game.nextTurnData.isGameOver);
    EXPECT_EQ(h.manager().gameState, GameState::NONE);

    ASSERT_TRUE(h.app().StepUntil([this] { return h.screen().winnerDisplays == 1; }, 600));
    EXPECT_NEAR(GameNow() - game0, 1.5, kSlack);
    EXPECT_EQ(h.screen().displayedWinner, winner);
    EXPECT_EQ(h.screen().displayedMeWin, winner == h.mode()->myTeam);
    EXPECT_FALSE(h.gameOver().isShown);

    ASSERT_TRUE(h.app().StepUntil([this] { return h.gameOver().isShown; }, 600));
    EXPECT_NEAR(GameNow() - game0, 5.5, kSlack);
    EXPECT_EQ(h.gameOver().winnerTeam, winner);
    EXPECT_FALSE(h.screen().isShown);
    // The match is over: no turn follows the winning shot.
    h.app().StepSeconds(3.0);
    EXPECT_EQ(game.turnStarts, 1);
}

TEST_F(Timeline, ATwentySecondTurnWarnsAtTenVibratesFiveTimesAndEndsWhenItRunsOut) {
    StartAndOpen();
    BaseGameMode& mode = *h.mode();
    ASSERT_FLOAT_EQ(mode.TOTAL_TURN_TIME, MatchHarness::TurnTime());
    BasePlayer* first = h.current();
    const double game0 = GameNow();

    ASSERT_TRUE(h.app().StepUntil([this] { return h.warning().isShown; }, 1200));
    EXPECT_NEAR(GameNow() - game0, 10.0, kSlack);
    EXPECT_LE(mode.RemainingSeconds(), 10.0f);
    EXPECT_NEAR(h.warning().time, 10.0f, kSlack);
    EXPECT_TRUE(h.vibrations().empty());

    // One vibration each time the time left passes below 5, 4, 3, 2 and 1 seconds.
    std::vector<float> vibratedAt;
    ASSERT_TRUE(h.app().StepUntil(
        [&] {
            if (h.vibrations().size() > vibratedAt.size()) vibratedAt.push_back(mode.RemainingSeconds());
            return game.turnEnds == 1;
        },
        1200));
    EXPECT_NEAR(GameNow() - game0, 20.0 + 2.0 * kFrame, kSlack);
    EXPECT_EQ(h.vibrations(), std::vector<int>(5, BaseGameMode::VIBRATION_MS));
    ASSERT_EQ(vibratedAt.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_LT(vibratedAt[static_cast<std::size_t>(k)], 5.0f - static_cast<float>(k));
        EXPECT_GT(vibratedAt[static_cast<std::size_t>(k)], 5.0f - static_cast<float>(k) - 2.0f * static_cast<float>(kFrame));
    }
    // The run-out turn counts as played with nothing pocketed: the other seat goes on.
    EXPECT_FALSE(h.warning().isShown);
    ASSERT_TRUE(h.app().StepUntil([this] { return game.turnStarts == 2; }, 120));
    EXPECT_NE(h.current(), first);
}

struct ExtraTime {
    float leftAt;       // seconds left when the time is added
    bool warningBefore;  // the warning is up by then
    float expectedLeft;
};

class AddTime : public Timeline, public ::testing::WithParamInterface<ExtraTime> {};

TEST_P(AddTime, FiveSecondsMoreLiftTheTimeLeftAndTakeDownTheWarning) {
    const ExtraTime c = GetParam();
    StartAndOpen();
    BaseGameMode& mode = *h.mode();
    ASSERT_TRUE(h.app().StepUntil([&] { return mode.RemainingSeconds() <= c.leftAt; }, 1200));
    h.app().Step();  // the warning step runs after the frame's wait
    const float before = mode.RemainingSeconds();
    EXPECT_NEAR(before, c.leftAt, 2.0 * kFrame);
    EXPECT_EQ(h.warning().isShown, c.warningBefore);
    mode.AddTime(5.0f);
    EXPECT_NEAR(mode.RemainingSeconds(), before + 5.0f, 1e-3);
    h.app().Step();
    EXPECT_NEAR(mode.RemainingSeconds(), c.expectedLeft, 3.0 * kFrame);
    EXPECT_FALSE(h.warning().isShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddTime,
                         ::testing::Values(ExtraTime{12.0f, false, 17.0f}, ExtraTime{8.0f, true, 13.0f}));

// Whatever is added, the spent part of the turn stays between its start and its end.
TEST_F(Timeline, TheRemainingPartOfTheTurnStaysBetweenNoneAndAll) {
    StartAndOpen();
    BaseGameMode& mode = *h.mode();
    h.app().StepSeconds(3.0);
    mode.AddTime(1000.0f);
    EXPECT_FLOAT_EQ(mode.i, 0.0f);
    EXPECT_FLOAT_EQ(mode.RemainingSeconds(), MatchHarness::TurnTime());
    h.app().Step();
    EXPECT_LE(h.screen().remaingTurnTime, 1.0f);
    EXPECT_GT(h.screen().remaingTurnTime, 0.99f);

    mode.AddTime(-1000.0f);
    EXPECT_FLOAT_EQ(mode.i, 1.0f);
    EXPECT_FLOAT_EQ(mode.RemainingSeconds(), 0.0f);
    // Taken to its end, the turn runs out at once.
    ASSERT_TRUE(h.app().StepUntil([this] { return game.turnEnds == 1; }, 3));
    EXPECT_GE(h.screen().remaingTurnTime, 0.0f);
}

// A paused turn keeps its time, however long the pause; it goes on from there.
TEST_F(Timeline, APausedTurnKeepsItsTimeAndGoesOnAfterThePause) {
    StartAndOpen();
    BaseGameMode& mode = *h.mode();
    h.app().StepSeconds(2.0);
    mode.PauseTurn(true);
    const float spent = mode.i;
    h.app().StepSeconds(30.0);
    EXPECT_FLOAT_EQ(mode.i, spent);
    EXPECT_TRUE(mode.timerCo.IsRunning());
    EXPECT_EQ(game.turnEnds, 0);
    mode.PauseTurn(false);
    h.app().StepSeconds(1.0);
    EXPECT_NEAR(mode.RemainingSeconds(), (1.0f - spent) * MatchHarness::TurnTime() - 1.0f, kSlack);
}

struct ResumedTurn {
    const char* name;
    float secondsLeft;
    int vibrations;
};

class ResumedVibrations : public Timeline, public ::testing::WithParamInterface<ResumedTurn> {};

// A resumed turn vibrates once per whole second it passes below 5 s; under 1 s left, never.
TEST_P(ResumedVibrations, VibrateOncePerWholeSecondPassedBelowFive) {
    const ResumedTurn c = GetParam();
    StartAndOpen();
    BaseGameMode& mode = *h.mode();
    mode.ResumeTimer(c.secondsLeft, h.current()->team);
    EXPECT_NEAR(mode.RemainingSeconds(), c.secondsLeft, kSlack);
    ASSERT_TRUE(h.app().StepUntil([this] { return game.turnEnds == 1; }, 600));
    EXPECT_EQ(static_cast<int>(h.vibrations().size()), c.vibrations);
}

INSTANTIATE_TEST_SUITE_P(Resumed, ResumedVibrations,
                         ::testing::Values(ResumedTurn{"HalfASecond", 0.5f, 0}, ResumedTurn{"ThreeAndAHalf", 3.5f, 4},
                                           ResumedTurn{"Eight", 8.0f, 5}),
                         [](const ::testing::TestParamInfo<ResumedTurn>& c) { return c.param.name; });

struct TurnLength {
    const char* name;
    float seconds;
    int framesToRunOut;  // at most
};

class RunOut : public Timeline, public ::testing::WithParamInterface<TurnLength> {};

// Every frame until the turn runs out, the ring and the match screen show a part between none
// and all of the turn, also on the last frame, whose step may go past the end, and for a side
// without turn time, whose turn runs out on the first frame.
TEST_P(RunOut, TheRingShowsAPartOfTheTurnToTheLastFrame) {
    const TurnLength c = GetParam();
    StartAndOpen();
    BaseGameMode& mode = *h.mode();
    PlayerTeam* side = h.current()->team;
    side->totalPlayerTime = c.seconds;
    mode.StartTimer(0.0f, side);
    float lowest = 1.0f;
    bool outside = false;
    ASSERT_TRUE(h.app().StepUntil(
        [&] {
            for (float shown : {side->view->timer, h.screen().remaingTurnTime}) {
                outside = outside || !(shown >= 0.0f && shown <= 1.0f);
                lowest = std::min(lowest, shown);
            }
            return game.turnEnds == 1;
        },
        c.framesToRunOut));
    EXPECT_FALSE(outside) << "lowest part shown " << lowest;
    EXPECT_FLOAT_EQ(lowest, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RunOut,
                         ::testing::Values(TurnLength{"Seven", 7.0f, 7 * 60 + 3}, TurnLength{"None", 0.0f, 3}),
                         [](const ::testing::TestParamInfo<TurnLength>& c) { return c.param.name; });

}  // namespace
