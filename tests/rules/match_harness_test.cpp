/*
 * Two checks play a colour race through the match harness, one with shot outcomes handed in and
 * one with a shot simulated on the board. Both wait until a player may aim, play, and wait for the
 * next aim before comparing who holds the turn.
 */
#include <gtest/gtest.h>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "rules/OfflineGameMode.h"
#include "tests/rules/ColourRaceGame.h"
#include "tests/support/MatchHarness.h"

namespace {

using namespace Kovra::Verivi;
using RulesTesting::ColourRaceGame;
using RulesTesting::FirstCoinOnBoard;
using Testing::MatchHarness;

TEST(MatchHarness, APreparedOwnCoinKeepsTheTurnAndAMissPassesIt) {
    ColourRaceGame game;
    MatchHarness h;
    h.Start(game, h.offlineMode());
    ASSERT_TRUE(h.WaitForAim());
    BasePlayer* opener = h.current();
    ASSERT_NE(opener, nullptr);
    ASSERT_NE(opener->team, nullptr);

    const int own = FirstCoinOnBoard(h.board(), opener->team->coinType);
    ASSERT_TRUE(h.PlayOutcome({{own, 2}}));
    ASSERT_TRUE(h.WaitForAim());
    EXPECT_EQ(h.current(), opener);
    ASSERT_EQ(opener->team->coins.size(), 1u);
    EXPECT_EQ(opener->team->coins[0]->id, own);

    ASSERT_TRUE(h.PlayOutcome({}));
    ASSERT_TRUE(h.WaitForAim());
    EXPECT_NE(h.current(), opener);
    // One end for each prepared shot: keeping the turn after an own coin still ends a turn.
    EXPECT_EQ(game.turnEnds, 2);
}

TEST(MatchHarness, ARealShotIsPlayedThroughThePhysicsAndHandsTheTurnOn) {
    ColourRaceGame game;
    MatchHarness h;
    h.Start(game, h.offlineMode());
    ASSERT_TRUE(h.WaitForAim());
    BasePlayer* opener = h.current();
    const int king = FirstCoinOnBoard(h.board(), CoinType::KING);
    ASSERT_GE(king, 0);
    // Held as a value taken before the shot, so the later comparison has the old place to set
    // against the new one.
    const Engine::Vector3 before = h.board().GetCoinById(king)->transform()->position();
    // Straight at the king in the middle of the board with full power.
    ASSERT_TRUE(h.Shoot(0.5f, before, 1.0f));
    ASSERT_TRUE(h.WaitForTurnOver());
    EXPECT_EQ(game.turnEnds, 1);
    EXPECT_TRUE(game.lastShot.isTurnPlayed);
    EXPECT_NE(before, h.board().GetCoinById(king)->transform()->position()) << "the break moved nothing";
    // How the break falls is not fixed here, so the check only asks that the next player agrees
    // with the rules' decision: the opener again exactly when isChangeTurn is false.
    const bool passes = game.nextTurnData.isChangeTurn;
    ASSERT_TRUE(h.WaitForAim());
    EXPECT_EQ(h.current() == opener, !passes);
}

}  // namespace
