/*
 * Plays single shots through the disc pool rules and compares the resulting turn, coin holdings,
 * debt, popups and winner with a table of expected rows. Each row arranges a position, plays one
 * shot and then reads the state left in the variant, both sides, the board and the recorders. Two
 * further tests call the variant directly, for the pocketed count and the colour popup.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules/DiscPoolVeriviGame.h"
#include "tests/rules/VariantFixture.h"

namespace {

using namespace Kovra::Verivi;
using namespace VariantTesting;

struct ShotRow {
    std::string name;
    Before before;
    Shot shot;
    bool turnPasses;
    float delay;
    // Counted after fouls and debts are settled, so it can be lower than held before plus dropped.
    int ownHeld;  // the shooter's side's coins after the shot
    int oppHeld;  // the opponent's side's coins after the shot
    // Rows that leave this out expect an empty popup queue, not an unchecked one.
    std::vector<Feedback> feedback = {};
    int due = 0;
    Winner winner = Winner::None;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on failure instead
// of its raw bytes.
void PrintTo(const ShotRow& row, std::ostream* os) { *os << row.name; }

using DiscPool = ColourVariantFixture<DiscPoolVeriviGame>;

// Adding the parameter here leaves DiscPool itself free for the plain TEST_F cases below.
struct DiscPoolShot : DiscPool, ::testing::WithParamInterface<ShotRow> {};

// One shot by the white side: crediting by colour, the striker foul, the king that simply drops
// away, and the race to nine coins from the shooter's side. The board is racked with the classic
// layout, which holds a king: whether a disc pool layout holds one is configuration.
TEST_P(DiscPoolShot, JudgesTheShot) {
    const ShotRow& row = GetParam();
    // The winning rows start from 8 held coins, so they reach the end only with nine a side.
    ASSERT_EQ(manager->coinCount, 9);
    Arrange(row.before);

    Play(row.shot);

    EXPECT_EQ(variant.nextTurnData.isChangeTurn, row.turnPasses);
    EXPECT_FLOAT_EQ(variant.nextTurnData.startTurnDelay, row.delay);
    EXPECT_EQ(CoinsOfType(white, CoinType::A), row.ownHeld);
    EXPECT_EQ(CoinsOfType(black, CoinType::B), row.oppHeld);
    // The two counts above look at one colour per side; a white side holding a B coin would pass
    // them but raise this total.
    EXPECT_EQ(white.coins.size() + black.coins.size(), static_cast<std::size_t>(row.ownHeld + row.oppHeld))
        << "a coin went to the wrong side";
    EXPECT_EQ(white.dueCounter, row.due);
    EXPECT_EQ(Queued(), row.feedback);
    EXPECT_EQ(screen->scoreUpdates, 1);
    // A king that drops is neither credited nor put back.
    EXPECT_EQ(WhereIsTheKing(), row.shot.king ? KingAt::Gone : KingAt::Board);
    // A dropped king is in none of the three lists, so it is added back to balance the total.
    const std::size_t kingOff = row.shot.king ? 1 : 0;
    EXPECT_EQ(board->coins.size() + white.coins.size() + black.coins.size() + kingOff,
              static_cast<std::size_t>(kTotalCoins));
    // Only the shooter's coins return on a foul; the opponent's stay credited, as the oppHeld
    // column shows.
    if (row.shot.striker) {
        for (int id : droppedOwn) EXPECT_TRUE(OnBoard(board->GetCoinById(id))) << "own coin " << id;
    }
    EXPECT_EQ(variant.nextTurnData.isGameOver, row.winner != Winner::None);
    EXPECT_EQ(DisplayedWinner(), row.winner);
}

// With 8 held, potting the ninth in a foul returns it and costs one more, leaving 7; potting it
// with one due leaves 8 and no winner.
INSTANTIATE_TEST_SUITE_P(
    Rules, DiscPoolShot,
    ::testing::Values(
        ShotRow{"nothing dropped", {}, {}, true, 0.0f, 0, 0},
        ShotRow{"own coin", {}, {.own = 1}, false, 0.0f, 1, 0},
        ShotRow{"own and opponent's coins", {}, {.own = 2, .opp = 1}, false, 0.0f, 2, 1},
        ShotRow{"opponent's coins only", {}, {.opp = 2}, true, 0.0f, 0, 2},
        ShotRow{"striker left the board", {}, {.strikerOutside = true}, true, 0.0f, 0, 0},
        ShotRow{"foul with two own coins", {.ownHeld = 2}, {.own = 2, .striker = true}, true, 4.0f, 1, 0, {kFoul}},
        ShotRow{"foul with own and opponent's coin, holding nothing", {}, {.own = 1, .opp = 1, .striker = true}, true,
                4.0f, 0, 1, {kFoul}},
        ShotRow{"king alone", {}, {.king = true}, true, 0.0f, 0, 0},
        ShotRow{"king and own coin", {}, {.own = 1, .king = true}, false, 0.0f, 1, 0},
        ShotRow{"own coin pays a foul", {.due = 1}, {.own = 1}, false, 0.0f, 0, 0, {}, 0},
        ShotRow{"last own coin", {.ownHeld = 8}, {.own = 1}, false, 0.0f, 9, 0, {}, 0, Winner::Shooter},
        ShotRow{"opponent's last coin", {.oppHeld = 8}, {.opp = 1}, true, 0.0f, 0, 9, {}, 0, Winner::Opponent},
        ShotRow{"opponent's last coin in a foul", {.oppHeld = 8}, {.opp = 1, .striker = true}, true, 4.0f, 0, 9,
                {kFoul}, 0, Winner::Opponent},
        ShotRow{"both complete in one shot", {.ownHeld = 8, .oppHeld = 8}, {.own = 1, .opp = 1}, false, 0.0f, 9, 9, {},
                0, Winner::Shooter},
        ShotRow{"last own coin in a foul", {.ownHeld = 8}, {.own = 1, .striker = true}, true, 4.0f, 7, 0, {kFoul}},
        ShotRow{"last own coin pays a foul", {.ownHeld = 8, .due = 1}, {.own = 1}, false, 0.0f, 8, 0}),
    ByRowName{});

TEST_F(DiscPool, ThePocketedCountIsTheHeldCoinsOrTheDebt) {
    struct Case {
        Before before;
        int count;
    };
    // A debt replaces the held count instead of reducing it: 3 held with 2 due gives -2, not 1.
    const Case cases[] = {{{}, 0}, {{.ownHeld = 3}, 3}, {{.ownHeld = 3, .due = 2}, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before.ownHeld << " held, due " << c.before.due);
        // Empties the side first, so the 3 coins of the second case are not counted again in the
        // third.
        white.coins.clear();
        board->OnGameStart();
        Arrange(c.before);
        EXPECT_EQ(variant.GetCoinCount(&white), c.count);
    }
}

TEST_F(DiscPool, TheColourPopupShowsAtOnceAndHoldsNothing) {
    // Starts from a fresh verdict, so the zero delay checked below reflects this call alone.
    variant.nextTurnData = {};
    variant.ShowPlayerCoinTypeFeedback(0);
    EXPECT_EQ(colourPopup->shown, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_TRUE(popups->actions.empty());
    EXPECT_FLOAT_EQ(variant.nextTurnData.startTurnDelay, 0.0f);
}

}  // namespace
