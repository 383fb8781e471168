/*
 * Checks how ShotInfo::Construct turns the raw list of pocketed coin ids into lists and flags
 * relative to the shooter's side. ShotFixture prepares the board and ties one player to a team
 * whose colour each test sets before it builds a record. A test then fills the raw fields, calls
 * Construct and compares the derived fields; before that call they stay empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "tests/board/table/BoardFixture.h"

namespace {

using namespace Kovra::Verivi;
using BoardTesting::BoardFixture;

// A racked board with one shooter whose side has a colour.
struct ShotFixture : BoardFixture {
    PlayerTeam team;
    BasePlayer* shooter = nullptr;

    void SetUp() override {
        // This override hides the base SetUp, which therefore has to be called by hand, and first,
        // because the next lines already use the board.
        BoardFixture::SetUp();
        board->OnGameStart();
        InMatch();
        shooter = mode->players[0];
        // The link is made in both directions: the player points to the fixture's team and the
        // team lists the player.
        shooter->team = &team;
        team.players = {shooter};
    }

    // The ids of the first `n` coins of the type, in rack order, skipping the ones in `taken`.
    std::vector<int> Ids(CoinType type, std::size_t n) const {
        std::vector<int> ids;
        for (const auto& coin : board->allCoins) {
            // The size is tested before a coin is added, so n = 0 gives an empty list.
            if (ids.size() == n) break;
            if (coin && coin->type == type) ids.push_back(coin->id);
        }
        // ASSERT macros need a void function, so a rack that is too small records a failure and
        // the shorter list is still returned.
        EXPECT_EQ(ids.size(), n) << "the rack lacks coins of type " << static_cast<int>(type);
        return ids;
    }
};

TEST_F(ShotFixture, ANewRecordHoldsTheShooterAndNothingElse) {
    const ShotInfo info(shooter);
    EXPECT_EQ(info.player, shooter);
    EXPECT_TRUE(info.pocketedCoins.empty() && info.outsideCoins.empty() && info.myPocketedCoins.empty() &&
                info.opponentPocketedCoins.empty() && info.pocketedKings.empty() &&
                info.blackAndWhitePocketedCoins.empty());
    // The flags are joined with "or", so a single true one fails the check.
    EXPECT_FALSE(info.isStrikerPocketed || info.isStrikerOutside || info.isTurnPlayed || info.isMyCoinPocketed ||
                 info.isOpponentCoinPocketed || info.isKingPocketed || info.isBlackOrWhitePocketed ||
                 info.isWhitePocketed || info.isBlackPocketed);
    EXPECT_EQ(info.coinKing, nullptr);
}

// Which derived list each pocketed coin lands in, for both colours of the shooter's side and for a
// record whose shooter is gone (only the lists that need no side are derived then).
TEST_F(ShotFixture, PocketedCoinsAreSortedByColourRelativeToTheShooter) {
    const std::vector<int> a = Ids(CoinType::A, 2);
    const int b = Ids(CoinType::B, 1)[0];
    const int king = Ids(CoinType::KING, 1)[0];
    struct Case {
        std::string name;
        bool withShooter;
        CoinType colour;
        std::vector<int> pocketed;
        std::vector<int> mine, theirs, kings, blackAndWhite;
        bool white, black;
    };
    // Lists keep the order of the drop. For a[0], b, a[1], king, side A gets mine a[0], a[1] and
    // theirs b; side B gets the two swapped. The king goes only to the kings list, and the white
    // and black flags follow types A and B whichever side shoots.
    const Case cases[] = {
        {"nothing dropped", true, CoinType::A, {}, {}, {}, {}, {}, false, false},
        {"white side: A A B K", true, CoinType::A, {a[0], b, a[1], king}, {a[0], a[1]}, {b}, {king}, {a[0], b, a[1]},
         true, true},
        {"black side: A A B K", true, CoinType::B, {a[0], b, a[1], king}, {b}, {a[0], a[1]}, {king},
         {a[0], b, a[1]}, true, true},
        {"king only", true, CoinType::B, {king}, {}, {}, {king}, {}, false, false},
        {"black side drops a white", true, CoinType::B, {a[1]}, {}, {a[1]}, {}, {a[1]}, true, false},
        {"no shooter: A B K", false, CoinType::A, {a[0], b, king}, {}, {}, {king}, {a[0], b}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        team.coinType = c.colour;
        // Without a shooter there is no side to compare with, so mine and theirs stay empty while
        // the king, black and white results are still derived.
        ShotInfo info(c.withShooter ? shooter : nullptr);
        info.pocketedCoins = c.pocketed;
        info.Construct();
        EXPECT_EQ(info.myPocketedCoins, c.mine);
        EXPECT_EQ(info.isMyCoinPocketed, !c.mine.empty());
        EXPECT_EQ(info.opponentPocketedCoins, c.theirs);
        EXPECT_EQ(info.isOpponentCoinPocketed, !c.theirs.empty());
        EXPECT_EQ(info.pocketedKings, c.kings);
        EXPECT_EQ(info.isKingPocketed, !c.kings.empty());
        // The king is also given as a pointer to the board's own coin, and as null when none
        // dropped.
        EXPECT_EQ(info.coinKing, c.kings.empty() ? nullptr : board->GetCoinById(king));
        EXPECT_EQ(info.blackAndWhitePocketedCoins, c.blackAndWhite);
        EXPECT_EQ(info.isBlackOrWhitePocketed, !c.blackAndWhite.empty());
        EXPECT_EQ(info.isWhitePocketed, c.white);
        EXPECT_EQ(info.isBlackPocketed, c.black);
        EXPECT_EQ(info.pocketedCoins, c.pocketed);  // the raw list is left as the board wrote it
    }
}

TEST_F(ShotFixture, CoinsThatLeftTheBoardNeverCountAsPocketed) {
    team.coinType = CoinType::A;
    ShotInfo info(shooter);
    // One coin of each type is used, so a leak from the outside list into any derived list would
    // show.
    info.outsideCoins = {Ids(CoinType::A, 1)[0], Ids(CoinType::B, 1)[0], Ids(CoinType::KING, 1)[0]};
    info.isStrikerOutside = true;
    info.Construct();
    EXPECT_EQ(info.outsideCoins.size(), 3u);
    EXPECT_TRUE(info.myPocketedCoins.empty() && info.opponentPocketedCoins.empty() && info.pocketedKings.empty() &&
                info.blackAndWhitePocketedCoins.empty());
    EXPECT_FALSE(info.isMyCoinPocketed || info.isOpponentCoinPocketed || info.isKingPocketed ||
                 info.isBlackOrWhitePocketed || info.isStrikerPocketed);
}

}  // namespace
