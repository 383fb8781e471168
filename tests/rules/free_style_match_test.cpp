#include <gtest/gtest.h>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/views/GameOverView.h"
#include "board/views/GameplayUIManager.h"
#include "flow/GameManager.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "rules/FreeStyleVeriviGame.h"
#include "rules/OfflineGameMode.h"
#include "tests/rules/CricketMatchShots.h"
#include "tests/support/MatchHarness.h"

namespace {

using namespace Kovra::Verivi;
using CricketTesting::MissingShot;
using CricketTesting::PocketingShot;
using Testing::MatchHarness;

int FirstOnBoard(const Verivi& board, CoinType type) {
    for (const auto& coin : board.coins)
        if (coin->type == type) return coin->id;
    return -1;
}

// A practice match of five pucks a side on one phone, to 60 points, every shot played through the
// physics: the front seat (white) opens and scores, misses, the back seat scores and then pockets
// the striker with its puck, and the front seat scores on to the target.
TEST(FreeStyleMatch, RunsToItsWinnerWithRealShots) {
    FreeStyleVeriviGame game;
    game.totalPointsInfos = {{5, 60}};
    MatchHarness h;
    h.manager().coinCount = 5;
    StrikerAndPucksManager::Instance->strikerData.defaultTime = 20.0f;
    game.OnModeSelect();
    ASSERT_EQ(game.totalPoints, 60);
    h.Start(game, h.offlineMode());
    ASSERT_TRUE(h.WaitForAim());
    OfflineGameMode& mode = h.offlineMode();
    PlayerTeam& front = *mode.teams[0];
    PlayerTeam& back = *mode.teams[1];
    ASSERT_EQ(h.current(), mode.players[0]);
    // The practice build leaves the striker's time stat out: a turn lasts the catalogue's default.
    EXPECT_FLOAT_EQ(front.totalPlayerTime, 20.0f);
    const auto scores = [&] { return std::make_pair(front.score, back.score); };

    ASSERT_TRUE(PocketingShot(h, FirstOnBoard(h.board(), CoinType::A), 2, 45.0f, 0.5f));
    EXPECT_EQ(scores(), std::make_pair(20, 0));
    ASSERT_TRUE(h.WaitForAim());
    ASSERT_EQ(h.current(), mode.players[0]) << "a pocketed coin keeps the turn";

    ASSERT_TRUE(PocketingShot(h, FirstOnBoard(h.board(), CoinType::B), 3, 135.0f, 0.5f));
    EXPECT_EQ(scores(), std::make_pair(30, 0));
    ASSERT_TRUE(h.WaitForAim());
    ASSERT_EQ(h.current(), mode.players[0]);

    ASSERT_TRUE(MissingShot(h));
    ASSERT_TRUE(h.WaitForAim());
    ASSERT_EQ(h.current(), mode.players[1]) << "a miss passes the turn";

    ASSERT_TRUE(PocketingShot(h, FirstOnBoard(h.board(), CoinType::A), 0, -45.0f, 0.5f));
    EXPECT_EQ(scores(), std::make_pair(30, 20));
    EXPECT_EQ(back.coins.size(), 1u);
    ASSERT_TRUE(h.WaitForAim());
    ASSERT_EQ(h.current(), mode.players[1]);

    // Straight at a puck with the striker following it in: the foul returns both pucks.
    const int puck = FirstOnBoard(h.board(), CoinType::B);
    Coin* coin = h.board().GetCoinById(puck);
    coin->transform()->setPosition({-2.2f, 3.9f, 0.0f});
    ASSERT_TRUE(h.Shoot(0.5f, coin->transform()->position(), 0.5f));
    ASSERT_TRUE(h.WaitForTurnOver());
    ASSERT_TRUE(game.shotInfo.isStrikerPocketed);
    EXPECT_EQ(scores(), std::make_pair(30, 0));
    EXPECT_TRUE(back.coins.empty());
    ASSERT_TRUE(h.WaitForAim());
    ASSERT_EQ(h.current(), mode.players[0]);

    ASSERT_TRUE(PocketingShot(h, FirstOnBoard(h.board(), CoinType::A), 2, 45.0f, 0.5f));
    EXPECT_EQ(scores(), std::make_pair(50, 0));
    ASSERT_TRUE(h.WaitForAim());
    ASSERT_TRUE(PocketingShot(h, FirstOnBoard(h.board(), CoinType::B), 2, 45.0f, 0.35f));
    EXPECT_EQ(scores(), std::make_pair(60, 0));
    EXPECT_TRUE(game.nextTurnData.isGameOver);

    h.app().StepSeconds(BaseGameMode::WINNER_DISPLAY_DELAY + 0.1);
    EXPECT_EQ(h.screen().displayedWinner, &front);
    EXPECT_EQ(h.screen().winnerDisplays, 1);
    h.app().StepSeconds(BaseGameMode::GAME_OVER_DELAY);
    EXPECT_TRUE(h.gameOver().isShown);
}

}  // namespace
