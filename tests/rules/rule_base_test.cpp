/*
 * Drives a match through MatchHarness with ColourRaceGame as its rules and checks how a shot is
 * judged, which sound a pocketed coin plays and how opening rotations are drawn. RuleBase starts
 * the match and waits for the first aim, so a test can pass an outcome to PlayOutcome at once.
 * Results are then read from game, which holds the last shot and the next turn's data, and from
 * the harness, which gives the board, popups and sound counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/CoinPosition.h"
#include "board/table/Verivi.h"
#include "board/views/GamePlayPopupHandler.h"
#include "core/SoundType.h"
#include "flow/GameManager.h"
#include "rules/OfflineGameMode.h"
#include "tests/rules/ColourRaceGame.h"
#include "tests/support/MatchHarness.h"

namespace {

using namespace Kovra::Verivi;
using RulesTesting::ColourRaceGame;
using RulesTesting::FirstCoinOnBoard;
using Testing::MatchHarness;

bool OnBoard(const Verivi& board, int id) {
    return std::any_of(board.coins.begin(), board.coins.end(), [id](const auto& c) { return c && c->id == id; });
}

// Members are destroyed in reverse order, so the harness goes before the game it was started with.
// A failed ASSERT in SetUp skips the test body.
struct RuleBase : ::testing::Test {
    ColourRaceGame game;
    MatchHarness h;
    void SetUp() override {
        h.Start(game, h.offlineMode());
        ASSERT_TRUE(h.WaitForAim());
    }
};

// A coin over the edge comes back to the board at the turn end and belongs to nobody; the striker
// over the edge is no foul, so the next turn follows at once.
TEST_F(RuleBase, ACoinThatLeftTheBoardComesBackAndAStrikerThatLeftItIsNoFoul) {
    BasePlayer* shooter = h.current();
    // A coin of the shooter's own colour is the strict choice: if it were judged as pocketed, it
    // could be credited and keep the turn.
    const int escaped = FirstCoinOnBoard(h.board(), shooter->team->coinType);
    ASSERT_TRUE(h.PlayOutcome({}, false, {escaped}, true));
    EXPECT_EQ(game.lastShot.outsideCoins, std::vector<int>{escaped});
    EXPECT_TRUE(game.lastShot.isStrikerOutside);
    EXPECT_TRUE(game.lastShot.pocketedCoins.empty());
    EXPECT_TRUE(OnBoard(h.board(), escaped));
    EXPECT_TRUE(h.board().GetCoinById(escaped)->gameObject()->activeSelf());
    for (const PlayerTeam* side : h.mode()->teams) EXPECT_TRUE(side->coins.empty());
    EXPECT_FLOAT_EQ(game.nextTurnData.startTurnDelay, 0.0f);
    EXPECT_TRUE(h.popups().actions.empty());
    ASSERT_TRUE(h.WaitForAim(1.0));
    EXPECT_NE(h.current(), shooter);
}

struct PocketSoundCase {
    const char* name;
    // The case names the coin relative to the shooter, because the shooter's colour is known only
    // once the match runs.
    enum class Whose { Own, Opponent, King } coin;
    SoundType expected;
};

// RuleBase already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PocketSound : public RuleBase, public ::testing::WithParamInterface<PocketSoundCase> {};

// The pocket's sound follows the coin: the king, the shooter's colour, or the other colour.
TEST_P(PocketSound, FollowsWhoseCoinDropped) {
    const PocketSoundCase& c = GetParam();
    const CoinType own = h.current()->team->coinType;
    const CoinType type = c.coin == PocketSoundCase::Whose::King ? CoinType::KING
                          : c.coin == PocketSoundCase::Whose::Own ? own
                                                                   : (own == CoinType::A ? CoinType::B : CoinType::A);
    const SoundType all[] = {SoundType::S_GP_SCORE_QUEEN, SoundType::S_IMAPACT_PUCK_POCKET, SoundType::S_IMPACT_WRONG_POCKET};
    // Counts are compared as differences, so sounds played before the shot do not matter. A king
    // must give 1, 0, 0 in the order of all.
    std::vector<int> before;
    for (SoundType s : all) before.push_back(h.Plays(s));
    ASSERT_TRUE(h.PlayOutcome({{FirstCoinOnBoard(h.board(), type), 0}}));
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(h.Plays(all[k]) - before[k], all[k] == c.expected ? 1 : 0) << ToString(all[k]);
}

INSTANTIATE_TEST_SUITE_P(Coins, PocketSound,
                         ::testing::Values(PocketSoundCase{"Own", PocketSoundCase::Whose::Own, SoundType::S_IMAPACT_PUCK_POCKET},
                                           PocketSoundCase{"Opponent", PocketSoundCase::Whose::Opponent,
                                                           SoundType::S_IMPACT_WRONG_POCKET},
                                           PocketSoundCase{"King", PocketSoundCase::Whose::King, SoundType::S_GP_SCORE_QUEEN}),
                         [](const ::testing::TestParamInfo<PocketSoundCase>& c) { return c.param.name; });

// New matches take every cluster rotation once before one repeats; then the used list starts over.
TEST_F(RuleBase, OpeningRotationsDoNotRepeatUntilAllWereUsed) {
    const CoinPosition* layout = game.GetCoinPosition();
    ASSERT_NE(layout, nullptr);
    const std::size_t n = layout->clusterRotationPositions.size();
    ASSERT_GT(n, 1u);
    std::set<int> picks;
    // With n draws inside 0 to n - 1, a full set proves that none repeated: for n = 4, draws 2, 0,
    // 2, 1 would leave only 3 picks.
    for (std::size_t k = 0; k < n; ++k) {
        const int r = game.GetRandomRotation();
        EXPECT_GE(r, 0);
        EXPECT_LT(r, static_cast<int>(n));
        picks.insert(r);
    }
    EXPECT_EQ(picks.size(), n);
    const int again = game.GetRandomRotation();
    EXPECT_EQ(game.usedRotationsArray, std::vector<int>{again});
}

}  // namespace
