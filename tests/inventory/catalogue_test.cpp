/*
 * Checks the catalogue's arithmetic and lookups on small made-up strikers, whose expected numbers
 * can be worked out by hand: the order of stat raises, upgrade and gem prices, the mapping of
 * stats onto match ranges, and effects. After that the authored tables are loaded, and the
 * validator is given a good table with one limit broken at a time, which must yield exactly one
 * fault naming that limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/player/BasePlayer.h"
#include "inventory/EquipmentCatalogue.h"
#include "inventory/records/CatalogueValidator.h"
#include "tests/inventory/support/Catalogue.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using InventoryTest::MakeCatalogue;
using InventoryTest::Striker;

// Stats are in the order power, aim, time: from 3, 2, 2 with ceilings 5, 4, 3, aim wins the tie at
// 2, time goes to 3 and is finished, power wins the tie at 3, aim reaches 4 and power takes the
// last point.
TEST(RaiseRule, RaisesTheLowestStatBelowItsCeilingEarliestFirstUntilAllReachIt) {
    const StrikerInfo s = Striker(0, RarityType::RARE, StrikerStats::Of(3, 2, 2), StrikerStats::Of(5, 4, 3));
    StrikerStats stats = s.initialStats;
    std::vector<StateType> raised;
    // The pointer leads into stats itself, so each increment changes what the next call sees; null
    // ends the loop once no stat is below its ceiling.
    while (StateValue* next = stats.GetMinimumValuedState(s.finalStats.stateValues)) {
        raised.push_back(next->stateType);
        ++next->value;
    }
    EXPECT_EQ(raised, (std::vector<StateType>{StateType::AIM_LENGTH, StateType::TIME_OF_SHOT, StateType::POWER,
                                              StateType::AIM_LENGTH, StateType::POWER}));
    EXPECT_EQ(stats, StrikerStats::Of(5, 4, 3));
    EXPECT_EQ(s.MaxLevel(), 6);
    EXPECT_EQ(s.StatsAtLevel(6), StrikerStats::Of(5, 4, 3));
    // Levels past the last keep the ceiling.
    EXPECT_EQ(s.StatsAtLevel(9), StrikerStats::Of(5, 4, 3));
    // Level 1 is the initial stats, so level 3 is two raises in: aim and time have each gone from
    // 2 to 3.
    EXPECT_EQ(s.StatsAtLevel(3), StrikerStats::Of(3, 3, 3));
}

TEST(RaiseRule, AStatAtItsCeilingIsNeverTheCandidateEvenWhenItIsTheLowest) {
    StrikerStats stats = StrikerStats::Of(2, 5, 3);
    const StrikerStats limit = StrikerStats::Of(2, 6, 6);
    // Power is lowest at 2 but already at its limit, so time at 3 is picked ahead of aim at 5.
    const StateValue* next = stats.GetMinimumValuedState(limit.stateValues);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->stateType, StateType::TIME_OF_SHOT);
    StrikerStats done = StrikerStats::Of(4, 4, 4);
    EXPECT_EQ(done.GetMinimumValuedState(done.stateValues), nullptr);
}

// The test striker's price starts at 100 and grows by 50, so level 3 costs 100 + 2 × 50 = 200.
TEST(UpgradePrice, GrowsByTheIncreaseForEveryLevelAboveTheFirst) {
    const StrikerInfo s = Striker(0, RarityType::STANDARD, StrikerStats::Of(1, 1, 1), StrikerStats::Of(4, 4, 4));
    EXPECT_EQ(s.GetUpgradePrice(1), 100);
    EXPECT_EQ(s.GetUpgradePrice(2), 150);
    EXPECT_EQ(s.GetUpgradePrice(3), 200);
}

struct RangeCase {
    int value;
    float expected;
};

class StatRange : public ::testing::TestWithParam<RangeCase> {};

// The match's players map a catalogue stat through its range.
TEST_P(StatRange, MapsTheScaleOntoTheRangeAndClampsOutsideIt) {
    const Range range{20.0f, 30.0f};
    EXPECT_FLOAT_EQ(BasePlayer::StatInRange(GetParam().value, range), GetParam().expected);
}

// A value sits (value - 1) / 9 of the way along the range, so 4 gives 20 + 3/9 × 10, about 23.33.
// The cases 0, -3 and 11 fall off the scale and take the nearer end.
INSTANTIATE_TEST_SUITE_P(Values, StatRange,
                         ::testing::Values(RangeCase{1, 20.0f}, RangeCase{10, 30.0f}, RangeCase{4, 20.0f + 10.0f / 3.0f},
                                           RangeCase{0, 20.0f}, RangeCase{-3, 20.0f}, RangeCase{11, 30.0f}));

TEST(Catalogue, PricesAGemUnlockByTheMissingCardsAndListsGemStrikersInCatalogueOrder) {
    Testing::TestApp app;
    StrikerInfo gem = Striker(1, RarityType::RARE, StrikerStats::Of(3, 2, 2), StrikerStats::Of(5, 4, 3));
    gem.canUnlockByGem = true;
    StrikerInfo epic = Striker(2, RarityType::EPIC, StrikerStats::Of(3, 2, 2), StrikerStats::Of(5, 4, 3));
    epic.canUnlockByGem = true;
    auto* catalogue = MakeCatalogue({Striker(0, RarityType::STANDARD, StrikerStats::Of(1, 1, 1), StrikerStats::Of(2, 2, 2)), gem, epic},
                                    {}, {10, 20, 40});
    // A missing rare card costs 20 gems here and the striker needs 10, so holding 3 gives 7 × 20 =
    // 140. With 12 held nothing is missing, and the price stops at zero instead of going negative.
    EXPECT_EQ(catalogue->GetGemUnlockPrice(gem, 3), 140);
    EXPECT_EQ(catalogue->GetGemUnlockPrice(gem, 12), 0);
    ASSERT_EQ(catalogue->strikerUnlockingByGems.size(), 2u);
    // This index is the place among the gem strikers, not in the catalogue, where epic stands at
    // 2; a striker outside that list gives -1.
    EXPECT_EQ(catalogue->GetMyStrikerIndex(epic), 1);
    EXPECT_EQ(catalogue->GetMyStrikerIndex(catalogue->strikerData.strikerInfos[0]), -1);
}

TEST(Catalogue, GivesNoEffectToAStandardStrikerEvenWhenOneIsListedForIt) {
    Testing::TestApp app;
    auto* catalogue = MakeCatalogue({Striker(0, RarityType::STANDARD, StrikerStats::Of(1, 1, 1), StrikerStats::Of(2, 2, 2)),
                                     Striker(1, RarityType::EPIC, StrikerStats::Of(1, 1, 1), StrikerStats::Of(2, 2, 2))},
                                    {});
    auto* glow = Engine::GameObject::Create("Glow");
    catalogue->strikerEffects = {{0, Engine::Ref<Engine::GameObject>(glow)}, {1, Engine::Ref<Engine::GameObject>(glow)}};
    // Striker 0 has a listed effect, but its standard rarity overrules the entry; 7 is null
    // because nothing is listed for it.
    EXPECT_EQ(catalogue->GetMyStrikerEffect(0), nullptr);
    EXPECT_EQ(catalogue->GetMyStrikerEffect(1), glow);
    EXPECT_EQ(catalogue->GetMyStrikerEffect(7), nullptr);
}

// The shipped tables pass every check their readers rely on.
TEST(AuthoredCatalogue, LoadsWithEveryStrikerUpgradableAndEveryShopEntryKnown) {
    using Orlek::Verivi::InventorySystem::EquipmentCatalogue;
    const auto strikers = EquipmentCatalogue::LoadStrikers();
    const auto pucks = EquipmentCatalogue::LoadPucks();
    ASSERT_TRUE(strikers && pucks);
    EXPECT_TRUE(EquipmentCatalogue::LoadShop(*strikers, *pucks).has_value());
    int rarities[RARITY_COUNT] = {};
    for (const StrikerInfo& s : strikers->strikerInfos) {
        EXPECT_GT(s.MaxLevel(), 1) << s.name;
        ++rarities[static_cast<int>(s.rarityType)];
    }
    for (int count : rarities) EXPECT_GT(count, 0);
}

// The name becomes the test's suffix, spoil changes a valid table in place, and fault is text the
// message must contain. A plain function pointer means the lambdas can capture nothing.
struct FaultCase {
    const char* name;
    void (*spoil)(StrikerData&);
    const char* fault;
};

class StrikerLimits : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StrikerLimits, NamesTheBrokenLimit) {
    StrikerData data;
    data.strikerInfos = {Striker(0, RarityType::STANDARD, StrikerStats::Of(1, 1, 1), StrikerStats::Of(2, 2, 2)),
                         Striker(1, RarityType::RARE, StrikerStats::Of(2, 2, 2), StrikerStats::Of(4, 4, 4))};
    data.defaultTime = 20;
    data.defaultAimLength = 2;
    data.powerRange = {75, 90};
    data.aimLengthRange = {2, 3.5f};
    data.timeRange = {20, 30};
    // The table must pass before it is spoilt, otherwise the fault found later could come from the
    // setup.
    ASSERT_TRUE(CatalogueValidator::CheckStrikers(data).empty());
    GetParam().spoil(data);
    const auto faults = CatalogueValidator::CheckStrikers(data);
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0]);
    EXPECT_NE(faults[0].find(GetParam().fault), std::string::npos) << faults[0];
}

// A new case must break one limit only, since a second fault would fail the size check.
INSTANTIATE_TEST_SUITE_P(
    Faults, StrikerLimits,
    ::testing::Values(
        FaultCase{"IdGap", [](StrikerData& d) { d.strikerInfos[1].itemId = 2; }, "ids are not 0 to 1"},
        FaultCase{"TwoStats", [](StrikerData& d) { d.strikerInfos[0].finalStats.stateValues.pop_back(); }, "has 2 stats"},
        FaultCase{"OffScale", [](StrikerData& d) { d.strikerInfos[1].finalStats.stateValues[2].value = 11; }, "outside 1 to 10"},
        FaultCase{"OutOfOrder", [](StrikerData& d) { d.strikerInfos[1].initialStats.stateValues[0].stateType = StateType::TIME_OF_SHOT; },
                  "out of order"},
        FaultCase{"NoRaise", [](StrikerData& d) { d.strikerInfos[0].finalStats = d.strikerInfos[0].initialStats; }, "never be upgraded"},
        FaultCase{"FreeUpgrade", [](StrikerData& d) { d.strikerInfos[1].numberOfRequiredCardsToUpgradeStriker = 0; }, "without cards"},
        FaultCase{"EmptyTime", [](StrikerData& d) { d.timeRange = {30, 20}; }, "time range is empty"}),
    [](const ::testing::TestParamInfo<FaultCase>& p) { return std::string(p.param.name); });

}  // namespace
