/*
 * Rolls chests from small hand-built reward tables and checks the cards they give. A test fills
 * the tables of a ChestWorld, seeds w.chests->random, opens a chest with OnClaim and reads the
 * result through ChestWorld::Spread(). Tables and seed must be in place before the chest is
 * constructed, because construction already draws the guarantee and, for a win chest, picks its
 * table. The last suite reaches its chests through the reward calls of DataManager instead and
 * recognises the table used by the coins it pays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "engine/log/Debug.h"
#include "inventory/chests/Chest.h"
#include "inventory/chests/ChestTableValidator.h"
#include "inventory/chests/WinChest.h"
#include "tests/inventory/chests/support/ChestWorld.h"

namespace {

using namespace ChestTest;

// Counts the cards whose isAdReward equals `advert`: true gives the advert cards, false the
// ordinary ones.
int Count(const std::vector<ChestRewardCard>& cards, bool advert) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), [&](const ChestRewardCard& c) { return c.isAdReward == advert; }));
}

// `cards` is the number of item cards the row asks for, while `spread` is the whole expected
// result, with currency cards and any advert card included.
struct AdvertCase {
    const char* name;
    std::vector<CommonRewardData> currencies;
    int cards;
    int spread;
    bool advert;
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of its raw bytes.
void PrintTo(const AdvertCase& c, std::ostream* os) { *os << c.name; }

class AdvertCard : public ::testing::TestWithParam<AdvertCase> {};

// Coins and gems both at 100 always give two currency cards, so the item cards make up the rest.
TEST_P(AdvertCard, IsAddedOnlyToAChestOfFiveCardsOrFewer) {
    ChestWorld w;
    const AdvertCase& c = GetParam();
    // Equal minimum and maximum fix the card count and the 12 pieces, so the seed cannot change
    // how many cards are expected.
    w.chests->chestRewardsData = Table(ChestType::SILVER, Row(c.currencies, {c.cards, c.cards}, {12, 12}));
    w.chests->chestInventoryRewardData = ItemTable(AllItems());
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        w.chests->random.Seed(seed);
        // A temporary chest is enough: the cards stay readable in the shared spread after the
        // chest is gone.
        Chest(ChestType::SILVER, 0).OnClaim();
        const auto& spread = ChestWorld::Spread();
        // Fatal on a mismatch, because back() below needs a spread that is not empty.
        ASSERT_EQ(static_cast<int>(spread.size()), c.spread) << "seed " << seed;
        EXPECT_EQ(Count(spread, true), c.advert ? 1 : 0);
        if (c.advert) {
            EXPECT_TRUE(spread.back().isAdReward);
            EXPECT_EQ(spread.back().typeOfReward, RewardType::COINS);
            // This test never sets the advert reward, so the 7 coins depend on what a fresh
            // ChestWorld provides.
            EXPECT_EQ(spread.back().amountOfReward, 7);
        }
    }
}

// Each entry gives type, chance, and smallest and largest amount. A chance of 100 is what lets the
// tests count on exactly two currency cards.
const std::vector<CommonRewardData> kCoinsAndGems = {Entry(RewardType::COINS, 100, 10, 20), Entry(RewardType::GEMS, 100, 1, 3)};

// The limit lies between five and six ordinary cards: 2 currencies + 3 items = 5 still gets the
// advert card, 2 + 4 = 6 does not.
INSTANTIATE_TEST_SUITE_P(Table, AdvertCard,
                         ::testing::Values(AdvertCase{"five cards get a sixth", kCoinsAndGems, 3, 6, true},
                                           AdvertCase{"six cards get none", kCoinsAndGems, 4, 6, false},
                                           AdvertCase{"an empty chest gets only the advert card", {}, 0, 1, true}));

// Sorted by type, the ordinary cards share exactly the drawn pieces, at least one each, and never
// repeat a kind and item; a single one takes them all.
TEST(ChestRoll, OrdinaryCardsSplitThePiecesWithoutRepeatingAKindAndItem) {
    ChestWorld w;
    w.chests->chestInventoryRewardData = ItemTable(AllItems());
    // One card must take all 17 pieces, four cards sharing 4 pieces must hold exactly 1 each, and
    // six cards sharing 40 leave room for uneven splits.
    for (const auto& [cards, pieces] : std::vector<std::pair<int, int>>{{1, 17}, {4, 4}, {6, 40}}) {
        w.chests->chestRewardsData = Table(ChestType::SILVER, Row({Entry(RewardType::COINS, 100, 5, 5)}, {cards, cards}, {pieces, pieces}));
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            w.chests->random.Seed(seed);
            Chest(ChestType::SILVER, 0).OnClaim();
            std::vector<ChestRewardCard> items;
            for (const ChestRewardCard& card : ChestWorld::Spread()) {
                // The advert card and the coin card are left out, since neither takes a share of
                // the drawn pieces.
                if (!card.isAdReward && card.typeOfReward != RewardType::COINS) items.push_back(card);
            }
            ASSERT_EQ(static_cast<int>(items.size()), cards) << cards << " cards, seed " << seed;
            // The advert card stands last, outside the sort, so the checked range stops before it
            // when there is one. The + 1 is the coin card: 1 + 1 and 4 + 1 are within five and
            // skip the last card, while 6 + 1 = 7 has no advert card and is checked to the end.
            EXPECT_TRUE(std::is_sorted(ChestWorld::Spread().begin(), ChestWorld::Spread().end() - (cards + 1 <= 5 ? 1 : 0),
                                       [](const ChestRewardCard& a, const ChestRewardCard& b) { return a.typeOfReward < b.typeOfReward; }));
            const int sum = std::accumulate(items.begin(), items.end(), 0, [](int s, const ChestRewardCard& c) { return s + c.amountOfReward; });
            EXPECT_EQ(sum, pieces);
            std::set<std::pair<RewardType, int>> seen;
            for (const ChestRewardCard& card : items) {
                EXPECT_GE(card.amountOfReward, 1);
                // insert reports false in `second` when the pair is already in the set, which is
                // how a repeated kind and item shows up.
                EXPECT_TRUE(seen.insert({card.typeOfReward, card.inventoryRewardId}).second)
                    << "kind " << static_cast<int>(card.typeOfReward) << " item " << card.inventoryRewardId << " twice";
            }
        }
    }
}

// The guarantee is drawn once, at construction, against R[0, 100]: a chance of 100 misses only
// when that draw is 100, and every opening of the same chest keeps what was decided.
TEST(ChestRoll, AGuaranteeOfOneHundredMissesOnlyAtDrawOneHundredAndSurvivesReopening) {
    ChestWorld w;
    // The row guarantees one epic card of 6 pieces at a chance of 100, out of 3 item cards and 20
    // pieces.
    w.chests->chestRewardsData = Table(
        ChestType::SILVER, Row({}, {3, 3}, {20, 20}, 100.0f, {{RarityType::EPIC, 6}}));
    w.chests->chestInventoryRewardData = ItemTable(AllItems());
    int misses = 0, hits = 0;
    // R[0, 100] has 101 values, so an even draw gives 100 in roughly 15 of 1500 seeds, enough to
    // see both outcomes.
    for (std::uint64_t seed = 0; seed < 1500; ++seed) {
        // A second generator with the same seed replays the draw the chest is about to make. This
        // holds only while the guarantee is the first number construction takes from the
        // generator; a draw added before it would shift every prediction.
        Engine::RandomSource predict(seed);
        const bool drawIsHundred = predict.RangeIntInclusive(0, 100) == 100;
        w.chests->random.Seed(seed);
        const Chest chest(ChestType::SILVER, 0);
        ASSERT_EQ(chest.rareTypeRewards.empty(), drawIsHundred) << "seed " << seed;
        (drawIsHundred ? misses : hits) += 1;
    }
    // Without at least one miss and one hit, the comparison in the loop would have tested one side
    // only.
    EXPECT_GT(misses, 0);
    EXPECT_GT(hits, 0);

    // Seed 3 has to be a hit for the rest of the test, and the assertion below stops it if a
    // changed generator turns the seed into a miss.
    w.chests->random.Seed(3);
    Chest chest(ChestType::SILVER, 0);
    ASSERT_EQ(chest.rareTypeRewards.size(), 1u);
    for (int opening = 0; opening < 2; ++opening) {
        chest.OnClaim();
        const auto& spread = ChestWorld::Spread();
        // The guaranteed card is recognised by its 6 pieces and item 2. Its kind is not compared,
        // so a striker or a puck will do.
        const auto epic = std::find_if(spread.begin(), spread.end(), [](const ChestRewardCard& c) {
            return !c.isAdReward && c.amountOfReward == 6 && c.inventoryRewardId == 2;
        });
        EXPECT_NE(epic, spread.end()) << "opening " << opening << " lost the epic card";
        // The decision lives in rareTypeRewards, so an opening that used it up would leave the
        // second one without its epic card.
        ASSERT_EQ(chest.rareTypeRewards.size(), 1u);
    }
}

// Every card but the advert one is granted when the chest opens.
TEST(ChestRoll, OpeningGrantsEveryCardButTheAdvertCardAndCountsAnOpenedChest) {
    ChestWorld w;
    // 2 currency cards and 3 item cards stay within five, so the spread also holds an advert card
    // that must not be granted.
    w.chests->chestRewardsData = Table(ChestType::SILVER, Row(kCoinsAndGems, {3, 3}, {9, 9}));
    w.chests->chestInventoryRewardData = ItemTable(AllItems());
    w.data->revaroPlayerData.coins = 100;
    w.data->revaroPlayerData.gems = 10;
    std::map<std::pair<RewardType, int>, int> before;
    for (int id = 0; id < 3; ++id) {
        before[{RewardType::STRIKER_CARDS, id}] = w.StrikerCards(id);
        before[{RewardType::PUCK_CARDS, id}] = w.PuckCards(id);
    }
    w.chests->random.Seed(11);
    Chest(ChestType::SILVER, 0).OnClaim();
    int coins = 100, gems = 10;
    // Starting from a copy of every holding means an item that was not drawn is checked too: its
    // count must stay as it was.
    std::map<std::pair<RewardType, int>, int> cards = before;
    for (const ChestRewardCard& card : ChestWorld::Spread()) {
        if (card.isAdReward) continue;
        if (card.typeOfReward == RewardType::COINS) coins += card.amountOfReward;
        if (card.typeOfReward == RewardType::GEMS) gems += card.amountOfReward;
        if (card.typeOfReward == RewardType::STRIKER_CARDS || card.typeOfReward == RewardType::PUCK_CARDS) {
            cards[{card.typeOfReward, card.inventoryRewardId}] += card.amountOfReward;
        }
    }
    EXPECT_EQ(w.data->revaroPlayerData.coins, coins);
    EXPECT_EQ(w.data->revaroPlayerData.gems, gems);
    ASSERT_EQ(Count(ChestWorld::Spread(), false), 5);
    for (const auto& [key, amount] : cards) {
        EXPECT_EQ(key.first == RewardType::STRIKER_CARDS ? w.StrikerCards(key.second) : w.PuckCards(key.second), amount);
    }
    // Comparing the count with exactly 1 catches an opening reported twice as well as one not
    // reported.
    EXPECT_EQ(std::count(w.tasks.begin(), w.tasks.end(), "10:1"), 1);
}

// With one striker item a second striker card cannot avoid repeating it: the opening ends, drops
// that card and says so, and the table check refuses the table before it ships.
TEST(ChestRoll, TooFewDistinctItemsDropTheCardInsteadOfRedrawingForEver) {
    ChestWorld w;
    RoomWiseRewardData row = Row({}, {2, 2}, {8, 8});
    // Both cards are forced to be striker cards while the table below holds a single striker item.
    // The puck item cannot help, because its kind is not asked for.
    row.cardRewards->rewardCardTypes = {RewardType::STRIKER_CARDS, RewardType::STRIKER_CARDS};
    w.chests->chestRewardsData = Table(ChestType::SILVER, row);
    w.chests->chestInventoryRewardData = ItemTable({Items(RewardType::STRIKER_CARDS, {{0, RarityType::STANDARD, 100}}),
                                                    Items(RewardType::PUCK_CARDS, {{0, RarityType::STANDARD, 100}})});
    // The capture has to exist before the opening that logs the message.
    Engine::LogCapture log;
    w.chests->random.Seed(5);
    Chest(ChestType::SILVER, 0).OnClaim();
    EXPECT_EQ(Count(ChestWorld::Spread(), false), 1);
    EXPECT_TRUE(log.Contains("too few distinct items"));

    // The validator reaches the same verdict without a roll, by comparing the distinct items of a
    // kind with the most cards that may ask for it.
    const auto faults = ChestTableValidator::Check(*w.chests, 1);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
        return f.find("1 distinct items of striker cards for up to 2 cards") != std::string::npos;
    }));
}

// The first win chest draws from the first-win tables (500 coins, striker 2); every later one
// from the ad-pass tables (11 coins, striker 0).
TEST(ChestRoll, TheFirstWinTablesServeOnlyTheFirstWinChest) {
    ChestWorld w;
    w.chests->firstWinChestRewardData = Table(ChestType::GOLD, Row({Entry(RewardType::COINS, 100, 500, 500)}, {1, 1}, {5, 5}));
    w.chests->firstWinChestInventoryRewardData = ItemTable({Items(RewardType::STRIKER_CARDS, {{2, RarityType::EPIC, 100}})});
    w.chests->adPassAndWinChestRewardData = Table(ChestType::GOLD, Row({Entry(RewardType::COINS, 100, 11, 11)}, {1, 1}, {5, 5}));
    w.chests->adPassAndWinChestInventoryRewardData = ItemTable({Items(RewardType::STRIKER_CARDS, {{0, RarityType::STANDARD, 100}})});
    w.AdvertCard(ChestType::GOLD, {Entry(RewardType::GEMS, 100, 1, 1)});
    // The claimed flag decides between the table pairs, so the test is meaningful only if it
    // starts at 0.
    ASSERT_EQ(w.data->tutorialStateData.isFirstWinChestClaimed, 0);

    WinChest first(ChestType::GOLD);
    ASSERT_EQ(first.currencyRewards.size(), 1u);
    // The 500 coins are already in the chest before it is opened: the table is picked at
    // construction.
    EXPECT_EQ(first.currencyRewards[0].amount.min, 500);
    first.OnClaim();
    // Cards are sorted by type, which puts the coin card at index 0 and the striker card at index
    // 1.
    EXPECT_EQ(ChestWorld::Spread()[0].amountOfReward, 500);
    EXPECT_EQ(ChestWorld::Spread()[1].inventoryRewardId, 2);
    EXPECT_EQ(w.data->tutorialStateData.isFirstWinChestClaimed, 1);
    // The flag must reach the saved record as well, or a restart would offer the first-win tables
    // again.
    EXPECT_NE(Engine::PlayerPrefs::GetString("TutorialStateData").find("\"isFirstWinChestClaimed\":1"), std::string::npos);

    // Constructed only after the first chest was claimed; built earlier, it would still have seen
    // the flag at 0.
    WinChest later(ChestType::GOLD);
    later.OnClaim();
    EXPECT_EQ(ChestWorld::Spread()[0].amountOfReward, 11);
    EXPECT_EQ(ChestWorld::Spread()[1].inventoryRewardId, 0);
}

}  // namespace

namespace {

// `anyReward` chooses AddAnyReward over AddReward. `roomId` must lie in 0 to 4, the rooms the test
// fills, and `coins` identifies the one row that may have paid.
struct RouteCase {
    const char* name;
    bool anyReward;
    RewardType type;
    int roomId;
    int coins;
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class ChestReward : public ::testing::TestWithParam<RouteCase> {};

// A chest reward of a pass or task opens an ad-pass chest of room 0; one of a room or event opens
// a chest of the reward's room. Each table row pays its own coin amount: the ad-pass rows 11, 12
// and 13 coins, the room rows 100 × type + room.
TEST_P(ChestReward, OpensTheChestKindItsRouteNames) {
    ChestWorld w;
    const RouteCase& c = GetParam();
    // Both tables are emptied first so that only rows with a known coin amount can answer.
    w.chests->chestRewardsData = {};
    w.chests->adPassAndWinChestRewardData = {};
    for (int type = 1; type <= 3; ++type) {
        const auto chestType = static_cast<ChestType>(type);
        ChestWiseRewardData rooms;
        rooms.chestType = chestType;
        for (int room = 0; room < 5; ++room) {
            // No item cards and no pieces, so the row pays coins alone: type 2 in room 4 pays 100
            // × 2 + 4 = 204.
            rooms.roomWiseRewards.push_back(Row({Entry(RewardType::COINS, 100, 100 * type + room, 100 * type + room)}, {0, 0}, {0, 0}));
        }
        w.chests->chestRewardsData.chestWiseRewards.push_back(rooms);
        // Table builds a whole table for one type, so its single chest entry is taken out and
        // appended. Each type gets one room here, so only room 0 has an ad-pass row.
        w.chests->adPassAndWinChestRewardData.chestWiseRewards.push_back(
            Table(chestType, Row({Entry(RewardType::COINS, 100, 10 + type, 10 + type)}, {0, 0}, {0, 0})).chestWiseRewards[0]);
    }
    w.data->revaroPlayerData.coins = 0;
    const RewardData reward(c.type, 1, 0, c.roomId);
    if (c.anyReward) w.data->AddAnyReward(reward); else w.data->AddReward(reward);
    ASSERT_FALSE(ChestWorld::Spread().empty());
    EXPECT_EQ(ChestWorld::Spread()[0].amountOfReward, c.coins);
    // The balance started at 0 and must equal the coin card alone, which also shows that the
    // advert card was not paid.
    EXPECT_EQ(w.data->revaroPlayerData.coins, c.coins);
    EXPECT_EQ(std::count(w.tasks.begin(), w.tasks.end(), "10:1"), 1);
}

// The two silver cases differ only in the call: with room 4, AddReward pays 12 from the ad-pass
// row and AddAnyReward pays 204 from the room's own row.
INSTANTIATE_TEST_SUITE_P(Table, ChestReward,
                         ::testing::Values(RouteCase{"SilverGeneral", false, RewardType::SILVER, 4, 12},
                                           RouteCase{"BronzeGeneral", false, RewardType::BRONZE, 0, 11},
                                           RouteCase{"SilverAny", true, RewardType::SILVER, 4, 204},
                                           RouteCase{"GoldAny", true, RewardType::GOLD, 2, 302}));

}  // namespace
