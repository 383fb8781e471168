#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/player/OfflinePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/views/GameOverView.h"
#include "board/views/GameplayUIManager.h"
#include "flow/GameManager.h"
#include "rules/OfflineGameMode.h"
#include "tests/rules/ColourRaceGame.h"
#include "tests/support/MatchHarness.h"

namespace {

using namespace Kovra::Verivi;
using RulesTesting::ColourRaceGame;
using RulesTesting::FirstCoinOnBoard;
using Testing::MatchHarness;

// The colour build: side A at the front seat with "Player 1", side B at the back with "Player 2",
// each with its own profile and panel; side A is the phone's side.
TEST(OfflineGameMode, BuildsTwoLocalSeatsWithTheirNamesProfilesAndPanels) {
    ColourRaceGame game;
    MatchHarness h;
    OfflineGameMode& mode = h.offlineMode();
    h.Start(game, mode);
    ASSERT_EQ(mode.teams.size(), 2u);
    ASSERT_EQ(mode.players.size(), 2u);
    const PlayerSideType seats[] = {PlayerSideType::FRONT, PlayerSideType::BACK};
    const char* names[] = {"Player 1", "Player 2"};
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(names[k]);
        PlayerTeam* side = mode.teams[k];
        BasePlayer* player = mode.players[k];
        EXPECT_EQ(player->index, static_cast<int>(k));
        EXPECT_EQ(player->team, side);
        ASSERT_NE(player->side, nullptr);
        EXPECT_EQ(player->side->type, seats[k]);
        EXPECT_EQ(side->players, std::vector<BasePlayer*>{player});
        EXPECT_EQ(side->playerUserNames, std::vector<std::string>{names[k]});
        ASSERT_EQ(side->playerProfiles.size(), 1u);
        EXPECT_EQ(side->playerProfiles[0].playerName, "Player");
        EXPECT_EQ(side->playerProfiles[0].strikerLevel, 1);
        EXPECT_EQ(side->playerProfiles[0].puckIndex, side->coinIndex);
        EXPECT_EQ(side->view, &h.panel(static_cast<int>(k)));
        EXPECT_FLOAT_EQ(side->totalPlayerTime, MatchHarness::TurnTime());
    }
    EXPECT_EQ(mode.frontPlayer.get(), mode.players[0]);
    EXPECT_EQ(mode.backPlayer.get(), mode.players[1]);
    EXPECT_EQ(mode.myTeam, mode.teams[0]);
    EXPECT_NE(mode.teams[0]->coinType, mode.teams[1]->coinType);
    EXPECT_TRUE(h.screen().isLayout1v1);
    EXPECT_EQ(h.manager().gameState, GameState::GAMEPLAY);
    EXPECT_TRUE(mode.IsMyTurn());
}

// What a seat gets in one match of a series entered through this mode.
struct MatchSeen {
    CoinType front = CoinType::NONE;
    CoinType back = CoinType::NONE;
    int frontCoinIndex = -1;
    int opener = -1;
};

// Two matches in a row, the second through the rematch: the seats swap colours with the count of
// matches entered through the mode, while the same seat opens both, since the rematch on one
// phone leaves the variant's match count alone.
TEST(OfflineGameMode, TheRematchSwapsTheSeatsColoursAndTheSameSeatOpensAgain) {
    ColourRaceGame game;
    game.coinsToWin = 1;
    MatchHarness h;
    OfflineGameMode& mode = h.offlineMode();
    // The menus raise the count before a new match.
    mode.attemptType = AttemptType::NEW;
    mode.noOfGames = 1;

    std::vector<MatchSeen> seen;
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        h.Start(game, mode);
        ASSERT_EQ(mode.teams.size(), 2u);
        MatchSeen s;
        s.front = mode.teams[0]->coinType;
        s.back = mode.teams[1]->coinType;
        s.frontCoinIndex = mode.teams[0]->coinIndex;
        ASSERT_TRUE(h.WaitForAim());
        s.opener = h.current()->index;
        seen.push_back(s);

        PlayerTeam* side = h.current()->team;
        ASSERT_TRUE(h.PlayOutcome({{FirstCoinOnBoard(h.board(), side->coinType), 3}}));
        ASSERT_TRUE(h.app().StepUntil([&] { return h.gameOver().isShown; }, 600));
        EXPECT_EQ(h.gameOver().winnerTeam, side);
        if (match == 1) break;

        mode.PlayAgain();
        EXPECT_EQ(mode.attemptType, AttemptType::PLAY_AGAIN);
        EXPECT_EQ(mode.noOfGames, 2);
        EXPECT_EQ(h.manager().gameState, GameState::NONE);
        EXPECT_TRUE(mode.players.empty());
        EXPECT_TRUE(mode.teams.empty());
        EXPECT_EQ(game.numberOfMatchesPlayed, 0);
        h.NextMatch();
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].front, CoinType::B);
    EXPECT_EQ(seen[0].back, CoinType::A);
    EXPECT_EQ(seen[0].frontCoinIndex, 0);
    EXPECT_EQ(seen[1].front, CoinType::A);
    EXPECT_EQ(seen[1].back, CoinType::B);
    EXPECT_EQ(seen[1].frontCoinIndex, 1);
    EXPECT_EQ(seen[0].opener, 0);
    EXPECT_EQ(seen[1].opener, 0);
    EXPECT_EQ(mode.attemptType, AttemptType::PLAY_AGAIN);
}

// What the rematch restarts on one phone, by the variant in play: black and white goes through the
// same-phone launch (which plays black and white), cricket reloads cricket, free style keeps its
// puck count, and disc pool and cricket style restart nothing.
TEST(OfflineGameMode, TheRematchRestartsByTheVariantInPlay) {
    enum class Restart { BlackAndWhite, Played, FreeStyle, Nothing };
    const struct {
        VeriviGame played;
        Restart restart;
    } rows[] = {{VeriviGame::BLACK_AND_WHITE, Restart::BlackAndWhite},
                {VeriviGame::CRICKET, Restart::Played},
                {VeriviGame::FREE_STYLE, Restart::FreeStyle},
                {VeriviGame::DISC_POOL, Restart::Nothing},
                {VeriviGame::CRICKET_STYLE, Restart::Nothing}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.played));
        ColourRaceGame played, blackAndWhite, freeStyle;
        played.veriviGame = row.played;
        MatchHarness h;
        GameManager& manager = h.manager();
        manager.blackAndWhiteVeriviGame = &blackAndWhite;
        manager.freeStyleVeriviGame = &freeStyle;
        manager.coinCount = 7;
        OfflineGameMode& mode = h.offlineMode();
        h.Start(played, mode);
        manager.currentVeriviGame = &played;
        mode.PlayAgain();
        const BaseVeriviGame* expected = row.restart == Restart::BlackAndWhite ? &blackAndWhite
                                         : row.restart == Restart::FreeStyle   ? &freeStyle
                                                                               : &played;
        EXPECT_EQ(manager.currentVeriviGame, expected);
        EXPECT_EQ(manager.coinCount, 7);
        EXPECT_EQ(mode.attemptType, AttemptType::PLAY_AGAIN);
        EXPECT_TRUE(mode.players.empty());
    }
}

// The variant's match count picks the opener; on one phone nothing else moves it.
TEST(OfflineGameMode, AnOddMatchCountOfTheVariantLetsTheBackSeatOpen) {
    ColourRaceGame game;
    game.numberOfMatchesPlayed = 1;
    MatchHarness h;
    h.Start(game, h.offlineMode());
    ASSERT_TRUE(h.WaitForAim());
    EXPECT_EQ(h.current(), h.offlineMode().backPlayer.get());
    EXPECT_EQ(h.offlineMode().currentPlayerIndex, 1);
}

}  // namespace
