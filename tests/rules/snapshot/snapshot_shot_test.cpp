/*
 * Compares the text a running match saves with the live match, and checks that a second match
 * resumed from that text ends up with the same coins and turn. SnapshotMatch launches to the first
 * aim, a test shoots or changes state, and Read turns the snapshot into a RejoinGameData record.
 * The parameter rows state which fields a variant writes. In the resume tests the first match
 * lives in an inner scope, so it is gone before the second starts and only the text and a few ids
 * carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "core/Utility.h"
#include "rules/RejoinGameData.h"
#include "tests/rules/CricketMatchShots.h"
#include "tests/rules/snapshot/support/SnapshotJson.h"
#include "tests/rules/snapshot/support/SnapshotMatch.h"

// What the snapshot holds of a shot and of the sides at the moments the match saves it, and a
// restored shot judged once when its turn goes on.
namespace {

using namespace Kovra::Verivi;
using SnapshotTesting::SnapshotMatch;
using SnapshotTesting::UntilRest;

// Text that cannot be read records a failure and yields a default record, so the caller's later
// checks run against empty data instead of stopping here.
RejoinGameData Read(const std::string& text) {
    const auto data = Utility::DeserializeObject<RejoinGameData>(text);
    EXPECT_TRUE(data) << text;
    return data.value_or(RejoinGameData{});
}

// A pocketed coin can still be found by its id, so isActive, not mere presence, tells whether it
// is in play.
bool OnBoard(const Coin* coin) { return coin != nullptr && coin->isActive; }

// A coin of the person's colour still on the board (any coin but the king where colours do not own).
int PersonsCoin(const SnapshotMatch& match) {
    const CoinType own = match.person()->team->coinType;
    for (const auto& coin : match.board().coinInUseList)
        if (OnBoard(coin.get()) && coin->type == own) return coin->id;
    // No match gives -1, which is no usable id; the tests that shoot assert that the result is at
    // least 0 first.
    return -1;
}

// The person cuts one of its coins into the pocket by its baseline; the shot is left at rest.
bool PocketPersonsCoin(SnapshotMatch& match, int coin) {
    // The wrapper stands in for the match in the shared shot helper. Callers also check that the
    // coin is inactive afterwards, as that is what shows it dropped.
    UntilRest rest{match};
    return CricketTesting::PocketingShot(rest, coin, 2, 45.0f, 0.35f);
}

// The result points into data, so the record has to outlive it; null means the id was not written.
const CoinData* DataOf(const RejoinGameData& data, int id) {
    for (const CoinData& coin : data.veriviGameData.coinDatas)
        if (coin.id == id) return &coin;
    return nullptr;
}

TEST(SnapshotOfAShot, RightAfterTheHitItIsPlayedAndHitWithEmptyListsAndAtRestNoLongerHit) {
    SnapshotMatch match(VeriviGame::BLACK_AND_WHITE);
    ASSERT_TRUE(match.LaunchToFirstAim());
    ASSERT_TRUE(match.Shoot(0.5f, match.board().coinKing->transform()->position(), 1.0f));

    // This snapshot is taken before the match is stepped to rest, so the shot counts as played
    // while nothing has dropped yet.
    const ShotInfoData hit = Read(match.Snapshot()).veriviGameData.shotInfo;
    EXPECT_EQ(hit.playerId, 0);
    EXPECT_TRUE(hit.isShotPlayed);
    EXPECT_TRUE(hit.isHitted);
    for (const std::vector<int>* list : {&hit.pocketedCoins, &hit.pocketedKings, &hit.outsideCoins, &hit.myPocketedCoins,
                                         &hit.opponentPocketedCoins, &hit.blackAndWhitePocketedCoins})
        EXPECT_TRUE(list->empty());

    // Coming to rest clears only the hit flag; the played flag stays set.
    ASSERT_TRUE(match.WaitForRest());
    const ShotInfoData rest = Read(match.Snapshot()).veriviGameData.shotInfo;
    EXPECT_TRUE(rest.isShotPlayed);
    EXPECT_FALSE(rest.isHitted);
}

struct CoinFieldsRow {
    VeriviGame variant;
    bool multipliers;  // the snapshot carries each coin's multiplier
    bool points;       // and its points
};

class CoinFields : public ::testing::TestWithParam<CoinFieldsRow> {};

TEST_P(CoinFields, OnlyTheCricketVariantsCarryMultipliersAndOnlyCricketStyleThePoints) {
    const CoinFieldsRow& row = GetParam();
    SnapshotMatch match(row.variant);
    ASSERT_TRUE(match.LaunchToFirstAim());
    const int coin = PersonsCoin(match);
    ASSERT_GE(coin, 0);
    ASSERT_TRUE(PocketPersonsCoin(match, coin));
    const Coin& pocketed = *match.board().GetCoinById(coin);
    ASSERT_FALSE(pocketed.isActive) << "the cut missed its pocket";
    // The live coin must have a multiplier, or the comparison below would be 0 against 0 in every
    // row and prove nothing. With a live value of 2, CRICKET has to write 2 and DISC_POOL 0.
    ASSERT_GT(pocketed.multiplier, 0) << "the pocket gave the coin no multiplier";

    const RejoinGameData data = Read(match.Snapshot());
    const CoinData* written = DataOf(data, coin);
    ASSERT_NE(written, nullptr);
    EXPECT_TRUE(written->isPocketed);
    EXPECT_EQ(written->multiplier, row.multipliers ? pocketed.multiplier : 0);
    // Counts the entries with points, because equality alone would also hold if every live coin
    // had 0 points.
    int pointed = 0;
    for (const CoinData& entry : data.veriviGameData.coinDatas) {
        const Coin& live = *match.board().GetCoinById(entry.id);
        EXPECT_EQ(entry.points, row.points ? live.points : 0) << "coin " << entry.id;
        if (entry.points > 0) ++pointed;
    }
    if (row.points) {
        EXPECT_GT(pointed, 0) << "no coin of the rack has points";
    }
}

INSTANTIATE_TEST_SUITE_P(Snapshot, CoinFields,
                         ::testing::Values(CoinFieldsRow{VeriviGame::BLACK_AND_WHITE, false, false},
                                           CoinFieldsRow{VeriviGame::DISC_POOL, false, false},
                                           CoinFieldsRow{VeriviGame::FREE_STYLE, false, false},
                                           CoinFieldsRow{VeriviGame::CRICKET, true, false},
                                           CoinFieldsRow{VeriviGame::CRICKET_STYLE, true, true}),
                         [](const auto& named) { return std::string(VeriviGameName(named.param.variant)); });

struct CoverRow {
    VeriviGame variant;
    bool playerCover;   // each player's owed cover is written
    bool sideCover;     // the side's made cover is written
    bool kingAlways;    // the shot is written with the king dropped whatever happened
};

class CoverFields : public ::testing::TestWithParam<CoverRow> {};

TEST_P(CoverFields, DiscPoolWritesNoCoverAndAlwaysTheKing) {
    const CoverRow& row = GetParam();
    SnapshotMatch match(row.variant);
    ASSERT_TRUE(match.LaunchToFirstAim());
    // Both flags are set by hand and no shot is played, so each row starts alike and differences
    // come from what the variant writes. No king has dropped, so a true isKingPocketed in the
    // DISC_POOL row can only come from the writing.
    match.person()->isCoveringQueen = true;
    match.person()->team->isKingCoverDoneByTeam = true;

    const RejoinGameData data = Read(match.Snapshot());
    ASSERT_EQ(data.teamDatas.size(), 2u);
    // The cover list has one entry per player of the side, and here a side has a single player.
    ASSERT_EQ(data.teamDatas[0].isTeamCoveringQueen.size(), 1u);
    EXPECT_EQ(data.teamDatas[0].isTeamCoveringQueen[0], row.playerCover);
    EXPECT_EQ(data.teamDatas[0].isKingCoverDoneByTeam, row.sideCover);
    EXPECT_EQ(data.veriviGameData.shotInfo.isKingPocketed, row.kingAlways);
}

INSTANTIATE_TEST_SUITE_P(Snapshot, CoverFields,
                         ::testing::Values(CoverRow{VeriviGame::BLACK_AND_WHITE, true, true, false},
                                           CoverRow{VeriviGame::DISC_POOL, false, false, true},
                                           CoverRow{VeriviGame::CRICKET, false, true, false}),
                         [](const auto& named) { return std::string(VeriviGameName(named.param.variant)); });

TEST(SnapshotOfASide, ThreeCoinsAndTheCoveredKingComeBackAsFourCoinsOfTheSide) {
    std::vector<int> owned;
    std::string text;
    {
        SnapshotMatch first(VeriviGame::BLACK_AND_WHITE);
        ASSERT_TRUE(first.LaunchToFirstAim());
        first.app().StepWith([&] {
            BasePlayer* person = first.person();
            // The loop relies on AddCoin taking the coin out of play: PersonsCoin returns the
            // first active coin of the colour, so a coin left active would be picked three times.
            for (int k = 0; k < 3; ++k) {
                const int id = PersonsCoin(first);
                owned.push_back(id);
                person->AddCoin(first.board().GetCoinById(id));
            }
            // The king goes in last, and the later comparisons of owned are by order as well as by
            // content.
            owned.push_back(first.board().coinKing->id);
            person->AddCoin(first.board().coinKing.get());
            person->team->isKingCoverDoneByTeam = true;
        });
        text = first.Snapshot();
    }
    const RejoinGameData data = Read(text);
    EXPECT_EQ(data.teamDatas[0].coinIds, owned);
    EXPECT_TRUE(data.teamDatas[0].isKingCoverDoneByTeam);

    SnapshotMatch resumed(VeriviGame::BLACK_AND_WHITE);
    resumed.Resume(text);
    ASSERT_TRUE(resumed.WaitForAim());
    const PlayerTeam& side = *resumed.person()->team;
    std::vector<int> ids;
    for (const Coin* coin : side.coins) ids.push_back(coin->id);
    EXPECT_EQ(ids, owned);
    EXPECT_TRUE(side.isKingCoverDoneByTeam);
    for (const Coin* coin : side.coins) EXPECT_FALSE(coin->isActive) << "coin " << coin->id << " is back on the board";
    // The side holds four coins, but the count leaves out the king: 4 - 1 = 3.
    EXPECT_EQ(resumed.variant().GetCoinCount(resumed.person()->team), 3) << "the covered king counts as no coin";
}

// The turn-end save holds the shot's derived lists and the coins it credited; the save at rest
// only the raw facts. A resumed turn is judged again either way, and each coin is credited once.
struct JudgedAgainRow {
    const char* name;
    bool judged;  // taken after the turn was judged
};

class JudgedAgain : public ::testing::TestWithParam<JudgedAgainRow> {};

TEST_P(JudgedAgain, ARestoredShotCreditsEachCoinOnce) {
    // Both values are declared outside the scope because the resumed match needs them after the
    // first one has ended.
    int coin = -1;
    std::string text;
    {
        SnapshotMatch first(VeriviGame::BLACK_AND_WHITE);
        ASSERT_TRUE(first.LaunchToFirstAim());
        coin = PersonsCoin(first);
        ASSERT_GE(coin, 0);
        ASSERT_TRUE(PocketPersonsCoin(first, coin));
        ASSERT_FALSE(first.board().GetCoinById(coin)->isActive) << "the cut missed its pocket";
        text = first.Snapshot();
        const RejoinGameData atRest = Read(text);
        // The raw list already names the coin while the derived list is empty, which shows that
        // the turn has not been judged at this point.
        ASSERT_EQ(atRest.veriviGameData.shotInfo.pocketedCoins, std::vector<int>{coin});
        ASSERT_TRUE(atRest.veriviGameData.shotInfo.myPocketedCoins.empty());
        // The judged state is written into the saved tree instead of being played out, so both
        // rows start from the same shot and differ only in these fields.
        if (GetParam().judged) {
            // What the turn end adds: the derived lists and the credited coin.
            Engine::Json tree = SnapshotTesting::Tree(text);
            Engine::Json& shot = tree["veriviGameData"]["shotInfo"];
            shot["isMyCoinPocketed"] = true;
            shot["myPocketedCoins"] = Engine::Json::array({coin});
            shot["isBlackOrWhitePocketed"] = true;
            shot["blackAndWhitePocketedCoins"] = Engine::Json::array({coin});
            tree["teamDatas"][0]["coinIds"] = Engine::Json::array({coin});
            tree["teamDatas"][0]["isOurCoinPocketedOnce"] = true;
            text = SnapshotTesting::Text(tree);
        }
        // The restored record, derived again as a turn end derives it, lists each coin once.
        BaseVeriviGame& rules = first.variant();
        // SetShotInfoData works from rejoinGameData, so the record is stored first. In the judged
        // row the restored lists already hold the coin, and a Construct that only appended would
        // give it twice. This overwrites the first match's own shot, which is harmless here
        // because the text has been taken and the match ends with the scope.
        rules.rejoinGameData = Read(text);
        rules.SetShotInfoData();
        rules.shotInfo.Construct();
        EXPECT_EQ(rules.shotInfo.myPocketedCoins, std::vector<int>{coin});
        EXPECT_EQ(rules.shotInfo.blackAndWhitePocketedCoins, std::vector<int>{coin});
        EXPECT_TRUE(rules.shotInfo.opponentPocketedCoins.empty());
    }

    SnapshotMatch resumed(VeriviGame::BLACK_AND_WHITE);
    resumed.Resume(text);
    ASSERT_TRUE(resumed.WaitForAim()) << "the judged turn handed nothing on";
    // Judging the restored shot again has to reach the same verdict as a turn played without a
    // break: an own coin dropped, so the same player aims next.
    EXPECT_EQ(resumed.current(), resumed.person()) << "an own coin keeps the turn";
    const PlayerTeam& side = *resumed.person()->team;
    // In the judged row the coin arrives both as a credited id and through the shot, so crediting
    // it from each would make the size 2.
    ASSERT_EQ(side.coins.size(), 1u);
    EXPECT_EQ(side.coins[0]->id, coin);
    EXPECT_TRUE(resumed.mode().teams[1]->coins.empty());
    EXPECT_EQ(resumed.variant().GetCoinCount(resumed.person()->team), 1);
    EXPECT_FALSE(resumed.board().GetCoinById(coin)->isActive);
}

INSTANTIATE_TEST_SUITE_P(Snapshot, JudgedAgain,
                         ::testing::Values(JudgedAgainRow{"AtRest", false}, JudgedAgainRow{"AfterTheTurnEnd", true}),
                         [](const auto& named) { return std::string(named.param.name); });

}  // namespace
