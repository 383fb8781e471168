#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/views/GameOverView.h"
#include "board/views/GameplayUIManager.h"
#include "core/DataManager.h"
#include "core/RoomModel.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "hud/feedback/CricketScoreView.h"
#include "hud/feedback/FeedbackLook.h"
#include "hud/feedback/FeedbackPrefabs.h"
#include "hud/feedback/TargetBannerView.h"
#include "rules/CricketVeriviGame.h"
#include "rules/OfflineGameMode.h"
#include "tests/rules/CricketMatchShots.h"
#include "tests/support/MatchHarness.h"

namespace {

using namespace Kovra::Verivi;
using CricketTesting::MissingShot;
using CricketTesting::PocketingShot;
using Testing::MatchHarness;
using F = CricketCoinType;

int OnBoardWithFace(const Verivi& board, F face) {
    for (const auto& coin : board.coins)
        if (coin->cricketType == face) return coin->id;
    return -1;
}

// Two people on one phone play both innings of two balls each with two wickets in the rack, every
// ball through the physics. The front seat bats first: a Four, then a Two at the doubled multiplier
// (8/0, 9 to chase). The back seat then bats: a miss would pass the turn, so it scores a One and
// then the Six at multiplier 2 and wins the chase.
TEST(CricketMatch, PlaysBothInningsToTheChasingWinnerWithRealShots) {
    const std::vector<F> rack = {F::One, F::Two, F::Four, F::Six, F::Wicket, F::Wicket};
    CricketVeriviGame game;
    MatchHarness h;
    auto* data = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    RoomModel room;
    room.shots = 2;
    room.cricketCoinTypes = rack;
    data->currentSelectedRoom(room);
    data->tutorialStateData.cricketBowlingTutorialPlayed = 1;
    GameManager& manager = h.manager();
    manager.cricketCoinTypes = rack;
    manager.shotsCount = room.shots;
    manager.cricketVeriviGame = &game;
    auto* scoreboard = Prefabs::CreateCricketScoreboard(nullptr, FeedbackLook::Load());
    h.screen().cricketScore = scoreboard;
    auto* banner = Prefabs::CreateTargetBanner(nullptr);
    GameplayUIManager::Instance->cricketTargetAnimation = banner;

    h.Start(game, h.offlineMode());
    OfflineGameMode& mode = h.offlineMode();
    ASSERT_TRUE(h.WaitForAim());
    PlayerTeam& front = *mode.teams[0];
    PlayerTeam& back = *mode.teams[1];
    ASSERT_EQ(front.teamType, TeamType::BATTING);
    ASSERT_EQ(h.current(), mode.players[0]) << "the batting side opens";
    EXPECT_EQ(game.wickets, 2);

    ASSERT_TRUE(PocketingShot(h, OnBoardWithFace(h.board(), F::Four), 2, 45.0f, 0.35f));
    EXPECT_EQ(front.score, 4);
    ASSERT_TRUE(h.WaitForAim());
    ASSERT_EQ(h.current(), mode.players[0]) << "the batsman keeps the turn while scoring";
    ASSERT_TRUE(PocketingShot(h, OnBoardWithFace(h.board(), F::Two), 2, 45.0f, 0.35f));
    EXPECT_EQ(front.score, 8);
    EXPECT_EQ(scoreboard->lastSixBalls, (std::vector<std::string>{"4", "4"}));
    ASSERT_TRUE(game.nextTurnData.isGameOver) << "the first innings is over";
    EXPECT_EQ(mode.inningsType, InningsType::FIRST);

    // The innings change: the target banner, the swap and the role banner, then the back seat bats.
    ASSERT_TRUE(h.WaitForAim());
    EXPECT_EQ(mode.inningsType, InningsType::SECOND);
    EXPECT_EQ(banner->scoreText->text, "8/0");
    EXPECT_EQ(game.target, 9);
    ASSERT_EQ(h.current(), mode.players[1]);
    ASSERT_EQ(back.teamType, TeamType::BATTING);
    EXPECT_EQ(front.score, 0);
    EXPECT_EQ(h.board().coins.size(), rack.size());

    ASSERT_TRUE(PocketingShot(h, OnBoardWithFace(h.board(), F::One), 0, -45.0f, 0.35f));
    EXPECT_EQ(back.score, 1);
    ASSERT_TRUE(h.WaitForAim());
    ASSERT_EQ(h.current(), mode.players[1]);
    ASSERT_TRUE(PocketingShot(h, OnBoardWithFace(h.board(), F::Six), 0, -45.0f, 0.35f));
    EXPECT_EQ(back.score, 1 + 12);
    EXPECT_TRUE(game.nextTurnData.isGameOver);

    h.app().StepSeconds(BaseGameMode::WINNER_DISPLAY_DELAY + 0.1);
    EXPECT_EQ(h.screen().displayedWinner, &back);
    h.app().StepSeconds(BaseGameMode::GAME_OVER_DELAY);
    EXPECT_TRUE(h.gameOver().isShown);
}

}  // namespace
