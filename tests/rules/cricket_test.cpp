#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "engine/log/Debug.h"
#include "tests/rules/CricketFixture.h"

namespace {

using namespace Kovra::Verivi;
using namespace CricketTesting;
using DailyTaskSystem::TaskType;
using F = CricketCoinType;

const Feedback kRunsHint{PopUpType::In_Game_Small, 2.0f, false,
                         "Pocket only  [runs]  to score <color=#00ff00>RUNS!</color>"};
const Feedback kWicketHint{PopUpType::In_Game_Small, 2.0f, false,
                           "Pocket only  [wicket]  to take <color=\"red\">WICKET!</color>"};
const Feedback kHitWicket{PopUpType::Wicket, 1.0f, false, ""};
const Feedback kNoBall{PopUpType::In_Game_Big, 2.0f, true, "No Ball / Batsmen gets 5 runs"};

// What lies off the board before the ball.
enum class Before { Nothing, OneRunPuckLeft, NoBlackLeft };

struct BallRow {
    std::string name;
    bool bowling;  // the bowler plays the ball; otherwise the batsman
    std::vector<F> pucks;
    bool striker;
    int runs;
    int wickets;
    bool turnPasses;
    std::string symbol;
    int battingHeld;  // pucks the batting side holds after the ball
    int bowlingHeld;  // pucks the bowling side holds after the ball
    std::vector<Feedback> feedback = {};
    int streak = 0;  // the batting streak before the ball
    int streakAfter = 1;
    Before before = Before::Nothing;
    bool localBowler = false;
};

struct CricketBall : CricketFixture, ::testing::WithParamInterface<BallRow> {};

// One ball of either role: runs and wickets, where each puck ends up, who plays next, the ball's
// symbol and the feedback.
TEST_P(CricketBall, JudgesTheBall) {
    const BallRow& row = GetParam();
    if (row.localBowler) mode->myTeam = &black;
    if (row.before == Before::OneRunPuckLeft) {
        // Every run puck but one Four and the Six went in earlier balls of this spell.
        CreditFaces(white, F::One, 2);
        CreditFaces(white, F::Two, 2);
        CreditFaces(white, F::Four, 1);
        CreditFaces(white, F::Six, 1);
    } else if (row.before == Before::NoBlackLeft) {
        CreditFaces(black, F::Wicket, kWickets);
    }
    const auto heldBefore = static_cast<int>(black.coins.size());
    variant.pocketStreak = row.streak;
    const int oneBefore = OnBoardCount(CoinType::A) + OnBoardCount(CoinType::KING);

    Ball(row.bowling ? Bowler() : Batsman(), row.pucks, row.striker);

    EXPECT_EQ(Multiplier(), row.bowling ? 1 : row.streak + 1);
    EXPECT_EQ(white.score, row.runs);
    EXPECT_EQ(black.score, row.wickets);
    EXPECT_EQ(variant.noOfShots, 1);
    EXPECT_EQ(scoreboard->runs, row.runs);
    EXPECT_EQ(scoreboard->wickets, row.wickets);
    EXPECT_EQ(scoreboard->ballsPlayed, 1);
    ASSERT_EQ(scoreboard->lastSixBalls.size(), 1u);
    EXPECT_EQ(scoreboard->lastSixBalls.back(), row.symbol);
    EXPECT_EQ(variant.nextTurnData.isChangeTurn, row.turnPasses);
    EXPECT_FALSE(variant.nextTurnData.isGameOver);
    // Only the no ball holds the next turn; a pocketed striker adds nothing of its own in cricket.
    EXPECT_FLOAT_EQ(variant.nextTurnData.startTurnDelay, row.feedback == std::vector<Feedback>{kNoBall} ? 2.0f : 0.0f);
    EXPECT_EQ(variant.pocketStreak, row.streakAfter);
    EXPECT_EQ(static_cast<int>(white.coins.size()), row.battingHeld);
    EXPECT_EQ(static_cast<int>(black.coins.size()) - heldBefore, row.bowlingHeld);
    EXPECT_EQ(CoinsOfType(white, CoinType::B) + CoinsOfType(black, CoinType::A) + CoinsOfType(black, CoinType::KING),
              0)
        << "a puck went to the wrong side";
    // Run pucks go back at every change of turn; while the batsman keeps the turn they stay with him.
    if (row.turnPasses) {
        EXPECT_EQ(OnBoardCount(CoinType::A) + OnBoardCount(CoinType::KING),
                  row.before == Before::OneRunPuckLeft ? 7 : oneBefore);
    }
    ExpectEveryPuckOnce();
    // This phone plays both sides, so every ball's runs and wickets are its progress.
    EXPECT_EQ(TaskTotal(TaskType::SCORE_RUN), row.runs);
    EXPECT_EQ(TaskTotal(TaskType::TAKE_WICKET), row.wickets);
    // Last: reading the queued items runs their actions.
    EXPECT_EQ(Queued(), row.feedback);
}

INSTANTIATE_TEST_SUITE_P(
    Batting, CricketBall,
    ::testing::Values(
        BallRow{"nothing", false, {}, false, 0, 0, true, "0", 0, 0},
        BallRow{"a One and a Four", false, {F::One, F::Four}, false, 5, 0, false, "5", 2, 0},
        BallRow{"a One at multiplier 2", false, {F::One}, false, 2, 0, false, "2", 1, 0, {}, 1, 2},
        BallRow{"the Six at multiplier 3", false, {F::Six}, false, 18, 0, false, "18", 1, 0, {}, 2, 2},
        BallRow{"the last run puck", false, {F::Four}, false, 4, 0, true, "4", 0, 0, {}, 0, 1, Before::OneRunPuckLeft},
        BallRow{"a wicket", false, {F::Wicket}, false, 0, 1, true, "w", 0, 1, {kRunsHint}},
        BallRow{"two wickets", false, {F::Wicket, F::Wicket}, false, 0, 2, true, "2w", 0, 2, {kRunsHint}},
        BallRow{"a run puck and a wicket", false, {F::One, F::Wicket}, false, 1, 1, false, "w", 1, 1, {kRunsHint}, 0,
                1},
        BallRow{"a run puck and a wicket, bowling side on this phone", false, {F::One, F::Wicket}, false, 1, 1, false,
                "w", 1, 1, {}, 0, 1, Before::Nothing, true},
        // The hit wicket takes the first black puck still on the board as well, once its popup runs.
        BallRow{"hit wicket", false, {}, true, 0, 1, true, "hw", 0, 0, {kHitWicket}},
        BallRow{"hit wicket with a run puck, the Six and a wicket", false, {F::Two, F::Six, F::Wicket}, true, 0, 2,
                true, "2hw", 0, 1, {kHitWicket}},
        BallRow{"hit wicket with no black puck left", false, {}, true, 0, 1, true, "hw", 0, 0, {}, 0, 1,
                Before::NoBlackLeft}),
    ByRowName{});

INSTANTIATE_TEST_SUITE_P(
    Bowling, CricketBall,
    ::testing::Values(
        BallRow{"nothing", true, {}, false, 0, 0, true, ".", 0, 0, {}, 0, 0},
        BallRow{"a wicket", true, {F::Wicket}, false, 0, 1, false, "w", 0, 1, {}, 0, 0},
        BallRow{"two wickets", true, {F::Wicket, F::Wicket}, false, 0, 2, false, "2w", 0, 2, {}, 0, 0},
        BallRow{"a One and a Four", true, {F::One, F::Four}, false, 5, 0, true, "+5", 0, 0, {}, 0, 0},
        BallRow{"the Six on a batting streak", true, {F::Six}, false, 6, 0, true, "+6", 0, 0, {}, 2, 0},
        BallRow{"a run puck, bowling side on this phone", true, {F::Two}, false, 2, 0, true, "+2", 0, 0, {kWicketHint},
                0, 0, Before::Nothing, true},
        BallRow{"a wicket and a run puck", true, {F::Wicket, F::One}, false, 1, 1, false, "w", 1, 1, {}, 0, 0},
        BallRow{"a wicket and a run puck, bowling side on this phone", true, {F::Wicket, F::One}, false, 1, 1, false,
                "w", 1, 1, {kWicketHint}, 0, 0, Before::Nothing, true},
        BallRow{"no ball", true, {}, true, 5, 0, true, "+5", 0, 0, {kNoBall}, 0, 0},
        BallRow{"no ball with a Four", true, {F::Four}, true, 9, 0, true, "+9", 0, 0, {kNoBall}, 0, 0},
        BallRow{"no ball with a wicket and a One", true, {F::Wicket, F::One}, true, 6, 0, true, "+6", 0, 0, {kNoBall},
                0, 0},
        BallRow{"no ball with the Six", true, {F::Six}, true, 11, 0, true, "+11", 0, 0, {kNoBall}, 0, 0}),
    ByRowName{});

// The hit wicket's popup takes the first black puck still on the board off it (a frame later the
// puck is switched off), gives it to the bowling side and plays the animation at its spot.
TEST_F(CricketFixture, TheHitWicketTakesTheNextBlackPuckOffTheBoard) {
    Coin* next = nullptr;
    for (const auto& coin : board->allCoins) {
        if (coin->type == CoinType::B && coin->isActive) {
            next = coin.get();
            break;
        }
    }
    ASSERT_NE(next, nullptr);
    Ball(Batsman(), {}, true);
    EXPECT_TRUE(OnBoard(next));
    app->StepSeconds(GamePlayPopupHandler::START_DELAY + 0.1);
    EXPECT_FALSE(OnBoard(next));
    EXPECT_FALSE(next->isActive);
    EXPECT_TRUE(Holds(black, next));
    EXPECT_EQ(hitWicketAnimation->currentState(), "Death Animation");
    EXPECT_EQ(hitWicketAnimation->transform()->position(), next->transform()->position());
    ExpectEveryPuckOnce();
}

// A black puck pocketed with the striker on a batting ball is a wicket: it stays off the board
// with the bowling side, and only the run pucks and the Six go back.
TEST_F(CricketFixture, AHitWicketKeepsThePocketedBlackPuckOffTheBoard) {
    Ball(Batsman(), {F::Wicket, F::One}, true);
    ASSERT_EQ(variant.shotInfo.blackAndWhitePocketedCoins.size(), 2u);
    Coin* wicket = board->GetCoinById(variant.shotInfo.blackAndWhitePocketedCoins[0]);
    Coin* one = board->GetCoinById(variant.shotInfo.blackAndWhitePocketedCoins[1]);
    EXPECT_FALSE(OnBoard(wicket));
    EXPECT_EQ(std::count(board->coins.begin(), board->coins.end(), wicket), 0);
    EXPECT_TRUE(Holds(black, wicket));
    EXPECT_TRUE(OnBoard(one));
    ExpectEveryPuckOnce();
}

// The batting spell's multipliers: keep, keep, then a passed ball; the bowler's balls play at 1
// whatever the streak, and the bowler's passed ball starts the next spell at 1 again.
TEST_F(CricketFixture, TheStreakRunsThroughTheSpellAndResetsAtEachChange) {
    std::vector<int> multipliers;
    const auto ball = [&](BasePlayer* player, std::vector<F> pucks) {
        Ball(player, pucks);
        multipliers.push_back(Multiplier());
    };
    ball(Batsman(), {F::One});
    ball(Batsman(), {F::One});
    ball(Batsman(), {});
    ball(Bowler(), {F::Wicket});
    ball(Bowler(), {});
    ball(Batsman(), {});
    EXPECT_EQ(multipliers, (std::vector<int>{1, 2, 3, 1, 1, 1}));
    EXPECT_EQ(white.score, 1 + 2);
}

TEST_F(CricketFixture, RunValuesAreTheFaceTimesThePocketMultiplier) {
    struct Case {
        F face;
        int multiplier;
        int runs;
    };
    for (const Case c : {Case{F::Six, 3, 18}, Case{F::One, 2, 2}, Case{F::Four, 1, 4}, Case{F::Wicket, 2, 2},
                         Case{F::None, 3, 3}, Case{F::Ten, 2, 20}}) {
        Coin* coin = Engine::GameObject::Create("Puck")->AddComponent<Coin>();
        coin->cricketType = c.face;
        coin->multiplier = c.multiplier;
        EXPECT_EQ(CricketVeriviGame::GetPoints(*coin), c.runs) << "face " << static_cast<int>(c.face);
    }
}

// The golden Six plays the queen-cover sound on a batting ball; on a bowling ball it is the king's
// ordinary sound, and a run puck dropped by the bowler is a wrong pocket.
TEST_F(CricketFixture, TheSixSoundsAsACoverOnlyWhileBatting) {
    UseSounds({SoundType::S_GP_QUEEN_COVER, SoundType::S_GP_SCORE_QUEEN, SoundType::S_IMAPACT_PUCK_POCKET,
               SoundType::S_IMPACT_WRONG_POCKET});
    Coin* six = OnBoardWithFace(F::Six);
    Coin* one = OnBoardWithFace(F::One);
    variant.OnTurnStart();
    variant.PlayPocketSFX(*six);
    variant.PlayPocketSFX(*one);
    EXPECT_EQ(Plays(SoundType::S_GP_QUEEN_COVER), 1);
    EXPECT_EQ(Plays(SoundType::S_IMAPACT_PUCK_POCKET), 1);

    mode->SetCurrentPlayer(Bowler());
    variant.OnTurnStart();
    variant.PlayPocketSFX(*six);
    variant.PlayPocketSFX(*one);
    EXPECT_EQ(Plays(SoundType::S_GP_QUEEN_COVER), 1);
    EXPECT_EQ(Plays(SoundType::S_GP_SCORE_QUEEN), 1);
    EXPECT_EQ(Plays(SoundType::S_IMPACT_WRONG_POCKET), 1);
}

TEST_F(CricketFixture, TheMatchStartShowsThisPhonesRole) {
    variant.ShowPlayerCoinTypeFeedback(1);
    variant.ShowPlayerCoinTypeFeedback(0);
    ASSERT_EQ(popups->actions.size(), 2u);
    for (const auto& item : popups->actions) {
        EXPECT_EQ(item.popUpType, PopUpType::Role);
        EXPECT_FLOAT_EQ(item.timeTakenByAction, 3.0f);
        EXPECT_TRUE(item.stopTime);
    }
    popups->actions[0].action();
    EXPECT_EQ(roleBanner->role, "Batsman");
    popups->actions[1].action();
    EXPECT_EQ(roleBanner->role, "Bowler");
}

struct InningsRow {
    std::string name;
    InningsType innings;
    int runsBefore;
    int wicketsBefore;
    int ballsBefore;  // of two
    int target;
    bool bowling;  // the bowler plays the last ball
    std::vector<F> pucks;
    bool inningsChange;  // the first innings ends
    Winner winner;       // Shooter: white bats; Opponent: black bowls
};

struct CricketInnings : CricketFixture, ::testing::WithParamInterface<InningsRow> {};

// Two balls an innings and three wickets: the end of the first innings hands over to the second
// with the runs + 1 to chase; the second ends all out, with the target reached, or with the balls
// used up. The all-out test comes first.
TEST_P(CricketInnings, EndsTheInningsOrTheMatch) {
    const InningsRow& row = GetParam();
    manager->shotsCount = 2;
    mode->inningsType = row.innings;
    white.score = row.runsBefore;
    black.score = row.wicketsBefore;
    variant.noOfShots = row.ballsBefore;
    variant.target = row.target;
    Engine::LogCapture log;

    Ball(row.bowling ? Bowler() : Batsman(), row.pucks);

    EXPECT_EQ(variant.nextTurnData.isGameOver, row.inningsChange || row.winner != Winner::None);
    int changes = 0;
    for (const auto& item : popups->actions) {
        if (item.popUpType != PopUpType::Change_Innings) continue;
        ++changes;
        EXPECT_FLOAT_EQ(item.timeTakenByAction, 5.0f);
        EXPECT_TRUE(item.stopTime);
    }
    EXPECT_EQ(changes, row.inningsChange ? 1 : 0);
    // The innings-change lines are written whichever limit ended the innings.
    const std::string wicketLine = std::to_string(black.score) + " >= 3 --- " + (black.score >= 3 ? "True" : "False");
    const std::string ballLine = std::to_string(variant.noOfShots) + " >= 2 --- " + (variant.noOfShots >= 2 ? "True" : "False");
    EXPECT_EQ(log.Contains(wicketLine), row.inningsChange) << wicketLine;
    EXPECT_EQ(log.Contains(ballLine), row.inningsChange) << ballLine;
    if (!row.inningsChange) {
        EXPECT_EQ(DisplayedWinner(), row.winner);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CricketInnings,
    ::testing::Values(
        InningsRow{"first innings goes on", InningsType::FIRST, 0, 0, 0, 0, false, {F::One}, false, Winner::None},
        InningsRow{"first innings, balls used up", InningsType::FIRST, 3, 1, 1, 0, false, {F::One}, true,
                   Winner::None},
        InningsRow{"first innings, all out before the last ball", InningsType::FIRST, 3, 2, 0, 0, false, {F::Wicket},
                   true, Winner::None},
        InningsRow{"second innings, all out on the ball that reaches the target", InningsType::SECOND, 4, 2, 0, 5,
                   false, {F::One, F::Wicket}, false, Winner::Opponent},
        InningsRow{"second innings, target reached on a bowler's ball", InningsType::SECOND, 4, 0, 0, 5, true,
                   {F::One}, false, Winner::Shooter},
        InningsRow{"second innings, balls used up one run short", InningsType::SECOND, 3, 0, 1, 5, false, {F::One},
                   false, Winner::Opponent},
        InningsRow{"second innings goes on", InningsType::SECOND, 0, 0, 0, 5, false, {F::One}, false, Winner::None}),
    ByRowName{});

// The first innings ends on its last ball: no next turn starts; the innings-change popup shows the
// target banner (23 runs for 2 wickets: 24 to chase), the sides swap when the banner is done, and
// the batting side's first player starts its turn 2 s after the role banner was queued.
struct CricketInningsChange : CricketFixture {
    double endOfBall = 0.0;
    // From the banner's start to the second innings, with its authored timing.
    double bannerTime = 0.0;

    void EndFirstInnings() {
        bannerTime = targetBanner->SecondsToComplete(1.0f / 60.0f);
        white.coinIndex = 1;
        black.coinIndex = 0;
        manager->shotsCount = 2;
        variant.noOfShots = 1;
        white.score = 19;
        black.score = 2;
        Ball(Batsman(), {F::Four});
        endOfBall = app->time().realtimeSinceStartup();
        ASSERT_TRUE(variant.nextTurnData.isGameOver);
        variant.StartNextTurn();
    }
    // Steps on to `seconds` after the end of the last ball.
    void At(double seconds) { app->StepSeconds(endOfBall + seconds - app->time().realtimeSinceStartup()); }
};

// The popup's action runs when the idle queue starts, 0.5 s after the ball; it holds the queue
// for its 5 s, so the role banner comes after those even though the turn starts first.
TEST_F(CricketInningsChange, TheSecondInningsStartsAfterThePopupTheBannerAndTwoSeconds) {
    data->tutorialStateData.cricketBowlingTutorialPlayed = 1;
    EndFirstInnings();
    EXPECT_FLOAT_EQ(variant.nextTurnData.startTurnDelay, 5.0f);
    const double popup = GamePlayPopupHandler::START_DELAY;

    At(popup - 0.1);
    EXPECT_FALSE(targetBanner->gameObject()->activeSelf());
    EXPECT_EQ(variant.target, 0);
    At(popup + 0.1);
    EXPECT_TRUE(targetBanner->gameObject()->activeSelf());
    EXPECT_EQ(targetBanner->targetText->text, "Target: 24");
    EXPECT_EQ(targetBanner->scoreText->text, "23/2");
    EXPECT_EQ(overlay->finalScore, "23/2");
    EXPECT_EQ(overlay->target, 24);
    EXPECT_EQ(variant.target, 24);
    EXPECT_TRUE(variant.nextTurnData.isChangeTurn);

    At(popup + bannerTime - 0.1);
    EXPECT_EQ(mode->inningsType, InningsType::FIRST);
    At(popup + bannerTime + 0.1);
    // The sides have swapped: black bats from its first player, every puck is racked again.
    EXPECT_EQ(mode->inningsType, InningsType::SECOND);
    EXPECT_EQ(black.teamType, TeamType::BATTING);
    EXPECT_EQ(white.teamType, TeamType::BOWLING);
    EXPECT_EQ(white.score, 0);
    EXPECT_EQ(black.score, 0);
    EXPECT_TRUE(white.coins.empty() && black.coins.empty());
    EXPECT_EQ(board->coins.size(), kRack.size());
    EXPECT_EQ(variant.noOfShots, 0);
    EXPECT_EQ(variant.pocketStreak, 0);
    EXPECT_EQ(variant.target, 24);
    EXPECT_EQ(mode->currentPlayer.get(), Bowler()) << "black's player now bats";
    EXPECT_FALSE(overlay->gameObject()->activeSelf());

    At(popup + 5.0 - 0.1);
    EXPECT_TRUE(roleBanner->role.empty());
    At(popup + 5.0 + 0.1);
    EXPECT_EQ(roleBanner->role, "Bowler") << "this phone's side now bowls";
    At(popup + bannerTime + 2.0 - 0.1);
    EXPECT_FALSE(opponent->isMyTurn);
    At(popup + bannerTime + 2.0 + 0.1);
    EXPECT_TRUE(opponent->isMyTurn);
    EXPECT_EQ(variant.currentTeam, variant.battingTeam.get());
}

// When this phone's side now bowls and has not seen the bowling part of the rules overlay, the
// overlay opens after the banner and the turn waits until it is dismissed.
TEST_F(CricketInningsChange, TheBowlingRulesComeFirstWhenNotYetSeen) {
    data->tutorialStateData.cricketBowlingTutorialPlayed = 0;
    EndFirstInnings();
    At(GamePlayPopupHandler::START_DELAY + bannerTime + 0.1);
    ASSERT_EQ(mode->inningsType, InningsType::SECOND);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    At(20.0);
    EXPECT_FALSE(opponent->isMyTurn);

    overlay->Dismiss();
    app->StepSeconds(1.9);
    EXPECT_FALSE(opponent->isMyTurn);
    app->StepSeconds(0.2);
    EXPECT_TRUE(opponent->isMyTurn);
}

TEST_F(CricketInningsChange, NoRulesOverlayWhenThisPhonesSideBatsNext) {
    data->tutorialStateData.cricketBowlingTutorialPlayed = 0;
    mode->myTeam = &black;
    EndFirstInnings();
    At(GamePlayPopupHandler::START_DELAY + bannerTime + 0.1);
    ASSERT_EQ(mode->inningsType, InningsType::SECOND);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    At(GamePlayPopupHandler::START_DELAY + bannerTime + 2.1);
    EXPECT_TRUE(opponent->isMyTurn);
}

// A turn end that finds no current player judges nothing: no ball is counted and the verdict stays.
TEST_F(CricketFixture, ATurnEndWithoutACurrentPlayerJudgesNothing) {
    ExpectTurnEndWithoutPlayerJudgesNothing(OnBoardWithFace(F::Four));
    EXPECT_EQ(variant.noOfShots, 0);
    EXPECT_EQ(white.score, 0);
    EXPECT_TRUE(scoreboard->lastSixBalls.empty());
}

}  // namespace
