#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/player/OfflinePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "core/CricketCoinType.h"
#include "core/DataManager.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "hud/gameover/GameCompleteView.h"
#include "hud/gameover/GameOverScreenView.h"
#include "rules/OfflineAIGameMode.h"
#include "scenes/DeveloperMatch.h"
#include "tests/flow/support/DeveloperMatchPlay.h"
#include "tests/rules/CricketMatchShots.h"

// Whole matches against the computer started as `--dev-match VARIANT --vs-computer LEVEL` starts
// them: the person cuts a coin into a pocket on every turn, the computer plays its own shots, until
// the game-over screen names a winner.
namespace {

using namespace Kovra::Verivi;
using Testing::DeveloperMatchPlay;

constexpr int kMaxPersonShots = 120;

bool OnBoard(const Coin* coin) { return coin != nullptr && coin->isActive && coin->gameObject()->activeSelf(); }

// The coin the person plays for: in cricket runs while batting and the wicket puck while bowling,
// elsewhere the person's colour, then the king, then anything left.
int PersonsCoin(const DeveloperMatchPlay& play, const PlayerTeam& side, VeriviGame variant) {
    int own = -1;
    int any = -1;
    for (const auto& coin : play.board().coins) {
        if (!OnBoard(coin.get())) continue;
        if (variant == VeriviGame::CRICKET) {
            const bool wicket = coin->cricketType == CricketCoinType::Wicket;
            if (wicket == (side.teamType == TeamType::BOWLING) && coin->cricketType != CricketCoinType::None) return coin->id;
            continue;
        }
        if (coin->type == side.coinType && own < 0) own = coin->id;
        if (any < 0) any = coin->id;
    }
    const Coin* king = play.board().coinKing.get();
    if (own >= 0) return own;
    if (OnBoard(king) && variant != VeriviGame::CRICKET) return king->id;
    return any;
}

// A gentle shot along the baseline that touches nothing, from the first free spot of the slider: a
// coin left on the baseline blocks the striker at the middle.
bool MissingShot(DeveloperMatchPlay& play) {
    for (const float ratio : {0.5f, 0.2f, 0.8f, 0.35f, 0.65f, 0.05f, 0.95f}) {
        BasePlayer* player = play.current();
        if (player == nullptr || player->striker == nullptr) return false;
        const Engine::Vector3 spot = player->striker->transform()->position();
        if (play.Shoot(ratio, {spot.x + 1.0f, spot.y, 0.0f}, 0.1f)) return play.WaitForTurnOver();
    }
    return false;
}

struct Case {
    const char* variant;
    const char* level;
};

class VersusComputer : public ::testing::TestWithParam<Case> {};

TEST_P(VersusComputer, IsPlayedToTheGameOverScreen) {
    DeveloperMatchPlay play(GetParam().variant, GetParam().level);
    GameManager& manager = play.match().manager();
    const bool looksOnline = std::string(GetParam().level) == "FAKE_ONLINE";
    int shots = 0;
    for (; shots < kMaxPersonShots; ++shots) {
        const bool ready = play.app().StepUntil(
            [&] {
                const OfflineAIGameMode* mode = manager.offlineAIGameMode;
                return DeveloperMatchPlay::GameOverShown() ||
                       (play.AimReady() && play.current() == static_cast<BasePlayer*>(mode->frontPlayer.get()));
            },
            60 * 120);
        ASSERT_TRUE(ready) << "no turn of the person after " << shots << " shots";
        if (DeveloperMatchPlay::GameOverShown()) break;
        const BaseGameMode& mode = *play.match().mode();
        SCOPED_TRACE("person's shot " + std::to_string(shots));
        const int coin = PersonsCoin(play, *mode.teams[0], manager.currentVeriviGame->veriviGame);
        if (coin >= 0 && CricketTesting::PocketingShot(play, coin, 2, 45.0f, 0.35f)) continue;
        // No coin to play for, or no cut from where the striker stands: a shot that touches nothing.
        if (play.AimReady()) {
            ASSERT_TRUE(MissingShot(play));
        }
    }
    ASSERT_TRUE(DeveloperMatchPlay::GameOverShown()) << "no winner after " << shots << " shots of the person";

    OfflineAIGameMode& mode = *manager.offlineAIGameMode;
    EXPECT_EQ(manager.currentGameMode, &mode);
    EXPECT_EQ(mode.modeType, looksOnline ? OfflineAIGameModeType::FAKE_ONLINE : OfflineAIGameModeType::AI);
    const std::string opponent = looksOnline ? mode.onlineBotPlayerProfiles.at(0).playerName : "AI";
    EXPECT_EQ(mode.teams.at(1)->playerUserNames, std::vector<std::string>{opponent});
    PlayerTeam* winner = DeveloperMatchPlay::gameOver()->winnerTeam;
    ASSERT_TRUE(winner == mode.teams[0] || winner == mode.teams[1]);
    auto* screen = static_cast<GameOverScreenView*>(DeveloperMatchPlay::gameOver());
    ASSERT_TRUE(screen->gameCompleteView && screen->gameCompleteView->textWinOrLosseText);
    EXPECT_EQ(screen->gameCompleteView->textWinOrLosseText->text, winner == mode.myTeam ? "You Win" : "You Lose");
    // A finished match is never resumed, won or lost.
    EXPECT_TRUE(DataManager::Instance->BotGameData().empty());
}

INSTANTIATE_TEST_SUITE_P(
    DeveloperMatch, VersusComputer,
    ::testing::Values(Case{"BLACK_AND_WHITE", "EASY"}, Case{"BLACK_AND_WHITE", "FAKE_ONLINE"}, Case{"DISC_POOL", "MEDIUM"},
                      Case{"DISC_POOL", "FAKE_ONLINE"}, Case{"FREE_STYLE", "HARD"}, Case{"FREE_STYLE", "FAKE_ONLINE"},
                      Case{"CRICKET", "EASY"}, Case{"CRICKET", "FAKE_ONLINE"}, Case{"CRICKET_STYLE", "MEDIUM"},
                      Case{"CRICKET_STYLE", "FAKE_ONLINE"}),
    [](const auto& named) { return std::string(named.param.variant) + "_" + named.param.level; });

TEST(DeveloperMatch, AComputerLevelOutsideTheFourIsRefusedBeforeAnythingStarts) {
    EXPECT_EQ(Scenes::DeveloperMatchRefusal("BLACK_AND_WHITE", "EXPERT"),
              std::optional<std::string>("'EXPERT' is not a computer level; use EASY, MEDIUM, HARD or FAKE_ONLINE"));
    EXPECT_FALSE(Scenes::DeveloperMatchRefusal("CRICKET", "FAKE_ONLINE"));
}

}  // namespace
