#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/views/GameplayUIManager.h"
#include "core/CricketCoinType.h"
#include "core/RoomManager.h"
#include "core/RoomModel.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "core/DataManager.h"
#include "hud/gameover/GameOverScreenView.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "rules/CricketVeriviGame.h"
#include "tests/flow/support/DeveloperMatchPlay.h"
#include "tests/rules/CricketMatchShots.h"

// Whole matches of every variant started as `--dev-match VARIANT` starts them, played with real shots
// to the winner the variant's own rules name: the side meant to win cuts one coin at a time into a
// pocket by its baseline, the other side only plays shots that touch nothing.
namespace {

using namespace Kovra::Verivi;
using Testing::DeveloperMatchPlay;
using F = CricketCoinType;

constexpr int kMaxShots = 80;

bool OnBoard(const Coin* coin) { return coin != nullptr && coin->isActive && coin->gameObject()->activeSelf(); }

// The first coin on the board that `wanted` accepts, or -1.
template <class Wanted>
int FirstOnBoard(const DeveloperMatchPlay& play, Wanted wanted) {
    for (const auto& coin : play.board().coins)
        if (OnBoard(coin.get()) && wanted(*coin)) return coin->id;
    return -1;
}

int KingOnBoard(const DeveloperMatchPlay& play) {
    const Coin* king = play.board().coinKing.get();
    return OnBoard(king) ? king->id : -1;
}

int OwnColour(const DeveloperMatchPlay& play, const PlayerTeam& side) {
    return FirstOnBoard(play, [&](const Coin& c) { return c.type == side.coinType; });
}

// The coin the seat plays for next; -1 for a shot that touches nothing.
using Choice = int (*)(const DeveloperMatchPlay&, const BaseGameMode&, int seat);

// Own coins, with the king taken (and then covered) once a coin is credited.
int BlackAndWhite(const DeveloperMatchPlay& play, const BaseGameMode& mode, int seat) {
    if (seat != 0) return -1;
    const PlayerTeam& side = *mode.teams[0];
    if (!side.coins.empty() && KingOnBoard(play) >= 0) return KingOnBoard(play);
    return OwnColour(play, side);
}

int DiscPool(const DeveloperMatchPlay& play, const BaseGameMode& mode, int seat) {
    return seat == 0 ? OwnColour(play, *mode.teams[0]) : -1;
}

// Any coin scores; the king goes first so that it is not left alone on the board.
int FreeStyle(const DeveloperMatchPlay& play, const BaseGameMode&, int seat) {
    if (seat != 0) return -1;
    if (KingOnBoard(play) >= 0) return KingOnBoard(play);
    return FirstOnBoard(play, [](const Coin&) { return true; });
}

// Own numbered coins; a cleared colour comes back, the king scores for the shooter.
int CricketStyle(const DeveloperMatchPlay& play, const BaseGameMode& mode, int seat) {
    if (seat != 0) return -1;
    const int own = OwnColour(play, *mode.teams[0]);
    return own >= 0 ? own : KingOnBoard(play);
}

int FaceRuns(F face) {
    const int value = static_cast<int>(face);
    return value >= 2 && value <= 10 ? value : 1;
}

// The front seat bats first, scores a single and then lets the ball by; the back seat bowls its
// innings out with the wicket puck, then bats and chases with the highest faces left.
int Cricket(const DeveloperMatchPlay& play, const BaseGameMode& mode, int seat) {
    const PlayerTeam& side = *mode.teams[static_cast<std::size_t>(seat)];
    if (side.teamType == TeamType::BOWLING)
        return seat == 1 ? FirstOnBoard(play, [](const Coin& c) { return c.cricketType == F::Wicket; }) : -1;
    if (seat == 0 && side.score > 0) return -1;
    int best = -1;
    for (const auto& coin : play.board().coins) {
        if (!OnBoard(coin.get()) || coin->cricketType == F::Wicket || coin->cricketType == F::None) continue;
        const Coin* chosen = play.board().GetCoinById(best);
        const int runs = FaceRuns(coin->cricketType);
        if (chosen == nullptr || (seat == 0 ? runs < FaceRuns(chosen->cricketType) : runs > FaceRuns(chosen->cricketType)))
            best = coin->id;
    }
    return best;
}

// How the variant names its winner.
enum class Win {
    AllOwnCoins,  // every coin of the side's colour credited
    Target,       // the side's points reached the variant's target
    Chase,        // the second innings passed the first innings' runs
};

struct Case {
    const char* variant;
    Choice choose;
    int winnerSeat;
    bool rematch;  // the game-over screen offers Play Again
    Win win;
};

class EveryVariantPlayed : public ::testing::TestWithParam<Case> {};

TEST_P(EveryVariantPlayed, ToItsOwnWinnerShownOnTheGameOverScreen) {
    const Case& row = GetParam();
    DeveloperMatchPlay play(row.variant);
    // A player with a completed match, to whom play again is offered.
    DataManager::Instance->revaroPlayerData.totalGames = 1;
    GameManager& manager = play.match().manager();
    BaseVeriviGame* variant = manager.currentVeriviGame;
    ASSERT_NE(variant, nullptr);
    int shots = 0;
    for (; shots < kMaxShots; ++shots) {
        ASSERT_TRUE(play.WaitForAimOrGameOver()) << "no turn opened after shot " << shots;
        if (DeveloperMatchPlay::GameOverShown()) break;
        const BaseGameMode& mode = *play.match().mode();
        const int seat = play.current() == mode.players[0] ? 0 : 1;
        const int coin = row.choose(play, mode, seat);
        SCOPED_TRACE("shot " + std::to_string(shots) + " by seat " + std::to_string(seat));
        if (coin < 0) ASSERT_TRUE(CricketTesting::MissingShot(play));
        else ASSERT_TRUE(CricketTesting::PocketingShot(play, coin, seat == 0 ? 2 : 0, seat == 0 ? 45.0f : -45.0f, 0.35f));
    }
    ASSERT_TRUE(DeveloperMatchPlay::GameOverShown()) << "no winner after " << shots << " shots";

    BaseGameMode& mode = *play.match().mode();
    PlayerTeam* winner = mode.teams[static_cast<std::size_t>(row.winnerSeat)];
    PlayerTeam* loser = mode.teams[static_cast<std::size_t>(1 - row.winnerSeat)];
    EXPECT_EQ(DeveloperMatchPlay::gameOver()->winnerTeam, winner);
    EXPECT_EQ(GameplayUIManager::Instance->gameplayView->displayedWinner, winner);
    const auto own = [](const PlayerTeam& side) {
        return std::count_if(side.coins.begin(), side.coins.end(), [&](const Coin* c) { return c->type == side.coinType; });
    };
    switch (row.win) {
        case Win::AllOwnCoins:
            EXPECT_EQ(own(*winner), manager.coinCount) << "the winner has not every coin of its colour";
            EXPECT_LT(own(*loser), manager.coinCount);
            break;
        case Win::Target:
            ASSERT_GT(variant->totalPoints, 0);
            EXPECT_GE(winner->score, variant->totalPoints);
            EXPECT_LT(loser->score, variant->totalPoints);
            break;
        case Win::Chase:
            EXPECT_EQ(mode.inningsType, InningsType::SECOND);
            ASSERT_GT(static_cast<CricketVeriviGame*>(variant)->target, 0);
            EXPECT_GE(winner->score, static_cast<CricketVeriviGame*>(variant)->target);
            break;
    }
    auto* screen = static_cast<GameOverScreenView*>(DeveloperMatchPlay::gameOver());
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen->gameCompleteView->textWinOrLosseText->text, winner->FirstPlayerName() + " Wins");
    ASSERT_EQ(screen->gameOver1V1->buttonPlayAgain->gameObject()->activeInHierarchy(), row.rematch);
    if (!row.rematch) return;

    // The rematch opens a new match of the same variant.
    play.app().StepWith([screen] { screen->gameOver1V1->buttonPlayAgain->onClick.Raise(); });
    ASSERT_TRUE(play.app().StepUntil([&] { return play.AimReady(); }, 60 * 20)) << "the rematch never opened";
    EXPECT_EQ(manager.currentVeriviGame, variant);
    EXPECT_EQ(BaseVeriviGame::Running(), variant);
    EXPECT_FALSE(DeveloperMatchPlay::GameOverShown());
}

INSTANTIATE_TEST_SUITE_P(DeveloperMatch, EveryVariantPlayed,
                         ::testing::Values(Case{"BLACK_AND_WHITE", BlackAndWhite, 0, true, Win::AllOwnCoins},
                                           Case{"DISC_POOL", DiscPool, 0, false, Win::AllOwnCoins},
                                           Case{"FREE_STYLE", FreeStyle, 0, true, Win::Target},
                                           Case{"CRICKET", Cricket, 1, true, Win::Chase},
                                           Case{"CRICKET_STYLE", CricketStyle, 0, false, Win::Target}),
                         [](const auto& named) { return std::string(named.param.variant); });

// A cricket rematch racks the room's cricket faces again and plays its innings from the first.
TEST(DeveloperMatch, ACricketRematchIsCricketWithTheRoomsRack) {
    DeveloperMatchPlay play("CRICKET");
    // A player with a completed match, to whom play again is offered.
    DataManager::Instance->revaroPlayerData.totalGames = 1;
    ASSERT_TRUE(play.WaitForAimOrGameOver());
    BaseGameMode* mode = play.match().mode();
    play.app().StepWith([mode] { mode->EndGame(mode->teams[0]); });
    auto* screen = static_cast<GameOverScreenView*>(DeveloperMatchPlay::gameOver());
    ASSERT_TRUE(play.app().StepUntil([] { return DeveloperMatchPlay::GameOverShown(); }, 60 * 10));
    play.app().StepWith([screen] { screen->gameOver1V1->buttonPlayAgain->onClick.Raise(); });
    ASSERT_TRUE(play.app().StepUntil([&] { return play.AimReady(); }, 60 * 20));
    EXPECT_EQ(play.match().manager().currentVeriviGame, play.match().manager().cricketVeriviGame);
    EXPECT_EQ(play.match().mode()->inningsType, InningsType::FIRST);
    const RoomModel& room = *RoomManager::Instance->GetRoomModel(0);
    const auto& racked = play.board().coinInUseList;
    ASSERT_EQ(racked.size(), room.cricketCoinTypes.size());
    for (std::size_t k = 0; k < racked.size(); ++k) EXPECT_EQ(racked[k]->cricketType, room.cricketCoinTypes[k]) << k;
}

}  // namespace
