/*
 * Checks the card inventory from the arithmetic of a single striker up to grants, sorting, storage
 * and purchases. A striker's state, level cards and stats are derived from its total cards, its
 * level and its catalogue entry, so the total never falls when a level is bought. Most tests grant
 * cards through InventoryWorld, which passes them to the inventory and journals the reports,
 * tasks, badges and prompts that follow. The inventory is also written as text into the player's
 * progress record, and the storage tests read it back from there through InventoryDataConverter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonUtility.h"
#include "engine/log/Debug.h"
#include "inventory/InventoryDataConverter.h"
#include "tests/inventory/support/InventoryWorld.h"

namespace {

using namespace Kovra::Verivi;
using namespace Orlek::Verivi::InventorySystem;
using InventoryTest::InventoryWorld;
using InventoryTest::Striker;
using RT = RewardType;

// The level and total cards go in; the state and the cards counted towards the next level are
// expected out. While locked, the level cards are the whole total. After that they are the total
// less 10 for the unlock and 5 for each level gained, so 22 cards at level 2 leave 22 - 10 - 5 =
// 7.
struct StateCase {
    int level;
    int cards;
    StrikerState state;
    int levelCards;
};

class StrikerStateByCards : public ::testing::TestWithParam<StateCase> {};

// U = 10 cards unlock, P = 5 more raise each level.
TEST_P(StrikerStateByCards, FollowsFromTheCardsAndTheLevel) {
    // The two stat sets are the first and last levels. They differ by 2 + 2 + 1 = 5 points and
    // each level raises one point, which makes level 6 the top.
    const StrikerInfo info = Striker(0, RarityType::RARE, StrikerStats::Of(3, 2, 2), StrikerStats::Of(5, 4, 3));
    const StrikerInventoryInfo entry(info, GetParam().cards, GetParam().level);
    EXPECT_EQ(entry.currentStrikerState, GetParam().state);
    EXPECT_EQ(entry.currentLevelStrikerCards, GetParam().levelCards);
    EXPECT_EQ(entry.currentStats, info.StatsAtLevel(GetParam().level));
}

INSTANTIATE_TEST_SUITE_P(Table, StrikerStateByCards,
                         ::testing::Values(StateCase{1, 9, StrikerState::LOCKED, 9}, StateCase{1, 10, StrikerState::UNLOCKED, 0},
                                           StateCase{1, 15, StrikerState::UPGRADABLE, 5}, StateCase{2, 15, StrikerState::UNLOCKED, 0},
                                           StateCase{2, 22, StrikerState::UPGRADABLE, 7},
                                           // Level 6 has used every raise: the top, whatever the cards (the
                                           // cards a top striker holds are not shown).
                                           StateCase{6, 100, StrikerState::MAX_LEVEL_REACHED, 65}));

TEST(StrikerUpgrade, SpendsTheLevelsCardsWithoutTouchingTheTotal) {
    const StrikerInfo info = Striker(0, RarityType::RARE, StrikerStats::Of(3, 2, 2), StrikerStats::Of(5, 4, 3));
    StrikerInventoryInfo entry(info, 15, 1);
    ASSERT_EQ(entry.currentStrikerState, StrikerState::UPGRADABLE);
    // Before the upgrade 15 - 10 = 5 cards count towards level 2, exactly enough. Afterwards 15 -
    // 10 - 5 = 0 remain, so the state falls back to UNLOCKED though the total is still 15.
    entry.Upgrade(info);
    EXPECT_EQ(entry.currentLevel, 2);
    EXPECT_EQ(entry.totalStrikerCards, 15);
    EXPECT_EQ(entry.currentStrikerState, StrikerState::UNLOCKED);
    // The first raise goes to the second stat, from 2 to 3.
    EXPECT_EQ(entry.currentStats, StrikerStats::Of(3, 3, 2));
}

TEST(CardGrants, AGrantThatUnlocksAStrikerCountsAsItsUnlockOnce) {
    InventoryWorld w;
    // 12 cards pass the 10 needed and leave 2, short of the 5 for an upgrade. The 3 granted later
    // fill that gap exactly.
    w.Cards(RT::STRIKER_CARDS, 0, 12);
    const StrikerInventoryInfo* entry = w.inventory->FindStriker(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->currentStrikerState, StrikerState::UNLOCKED);
    EXPECT_TRUE(entry->isNewCard);
    EXPECT_EQ(w.reports, (std::vector<std::string>{"StrikerUnlockData"}));
    EXPECT_EQ(w.tasks, (std::vector<std::string>{"32:1"}));
    EXPECT_EQ(w.badges, (std::vector<RT>{RT::STRIKER_CARDS}));
    EXPECT_EQ(w.prompts, 1);

    // Becoming upgradable raises the badge and prompt, never a second unlock.
    w.ClearJournal();
    w.Cards(RT::STRIKER_CARDS, 0, 3);
    EXPECT_EQ(w.inventory->FindStriker(0)->currentStrikerState, StrikerState::UPGRADABLE);
    EXPECT_TRUE(w.reports.empty());
    EXPECT_TRUE(w.tasks.empty());
    EXPECT_EQ(w.badges, (std::vector<RT>{RT::STRIKER_CARDS}));
    EXPECT_EQ(w.prompts, 1);
}

TEST(CardGrants, AGrantPastUnlockedStillUnlocksTheStriker) {
    InventoryWorld w;
    // One grant of 15 goes from LOCKED straight to UPGRADABLE. The unlock therefore has to be
    // noticed by leaving LOCKED; a check for arriving at UNLOCKED would miss it and lose the
    // report and the task.
    w.Cards(RT::STRIKER_CARDS, 0, 15);
    const StrikerInventoryInfo* entry = w.inventory->FindStriker(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->currentStrikerState, StrikerState::UPGRADABLE);
    EXPECT_TRUE(entry->isNewCard);
    EXPECT_EQ(w.reports, (std::vector<std::string>{"StrikerUnlockData"}));
    EXPECT_EQ(w.tasks, (std::vector<std::string>{"32:1"}));
    EXPECT_FALSE(w.badges.empty());
}

TEST(CardGrants, SaveEveryChangeIntoTheProgressRecord) {
    InventoryWorld w;
    w.Cards(RT::STRIKER_CARDS, 2, 4);
    w.Cards(RT::PUCK_CARDS, 1, 8);
    // Reads the text in the record and not the live lists, so a grant that changed only memory
    // would fail here.
    const auto stored = InventoryDataConverter::Parse(w.data->revaroPlayerData.inventoryData);
    ASSERT_TRUE(stored.has_value());
    ASSERT_EQ(stored->strikerInventoryInfos.size(), 1u);
    EXPECT_EQ(stored->strikerInventoryInfos[0].totalStrikerCards, 4);
    ASSERT_EQ(stored->puckInventoryInfos.size(), 1u);
    EXPECT_EQ(stored->puckInventoryInfos[0].currentPuckState, PuckState::UNLOCKED);
    // Only the puck set reaches its unlock; 4 cards leave striker 2 locked, so it adds no task.
    EXPECT_EQ(w.tasks, (std::vector<std::string>{"31:1"}));
}

TEST(WholeItems, AreGivenOnlyToItemsNotFoundYet) {
    InventoryWorld w;
    w.Cards(RT::STRIKER_CARDS, 1, 3);
    // Three cards already make an entry for striker 1, and an entry counts as found even while it
    // is locked. The whole striker is then ignored: it neither adds cards nor unlocks.
    w.data->AddAnyReward(RewardData(RT::STRIKER, 1, 1, 0));
    EXPECT_EQ(w.inventory->FindStriker(1)->totalStrikerCards, 3);
    EXPECT_EQ(w.inventory->FindStriker(1)->currentStrikerState, StrikerState::LOCKED);

    // A puck set that needs no cards is unlocked by being given.
    w.data->AddAnyReward(RewardData(RT::PUCK, 1, 0, 0));
    ASSERT_NE(w.inventory->FindPuck(0), nullptr);
    EXPECT_EQ(w.inventory->FindPuck(0)->currentPuckState, PuckState::UNLOCKED);
    EXPECT_TRUE(w.inventory->FindPuck(0)->isNewCard);
}

TEST(WholeItems, AnUnknownItemIsRefusedAndLogged) {
    InventoryWorld w;
    Engine::LogCapture log;
    w.Cards(RT::STRIKER_CARDS, 9, 5);
    // The id is checked against the catalogue before an entry is made, so no empty entry is left
    // behind.
    EXPECT_TRUE(w.inventory->strikerInventoryInfos.empty());
    EXPECT_TRUE(log.Contains("no catalogue striker 9"));
}

// Lists the ids as they stand, so call it after the sort under test.
std::vector<int> StrikerOrder(const InventoryManager& inventory) {
    std::vector<int> ids;
    for (const auto& s : inventory.strikerInventoryInfos) ids.push_back(s.strikerId);
    return ids;
}

TEST(Sorting, PutsTheEquippedStrikerFirstThenHigherStatesThenStrongerStrikers) {
    InventoryWorld w;
    // Striker 2 (stats 13 at level 1) and 0 (stats 3) upgradable; striker 1 locked.
    w.Cards(RT::STRIKER_CARDS, 0, 15);
    w.Cards(RT::STRIKER_CARDS, 2, 15);
    w.Cards(RT::STRIKER_CARDS, 1, 4);
    // No striker has id 99, which takes the equipped rule out of play and leaves state and
    // strength to decide.
    w.data->playerData.strikerIndex = 99;
    w.inventory->SortStrikerInfos();
    EXPECT_EQ(StrikerOrder(*w.inventory), (std::vector<int>{2, 0, 1}));

    w.data->playerData.strikerIndex = 1;
    w.inventory->SortStrikerInfos();
    // Being equipped outranks state: striker 1 leads although it is locked, and the other two keep
    // their order by strength.
    EXPECT_EQ(StrikerOrder(*w.inventory), (std::vector<int>{1, 2, 0}));
}

TEST(Sorting, OrdersPuckSetsEquippedThenUnlockedByRarityThenByCards) {
    InventoryWorld w;
    // A grant of zero cards still creates the entry, and this set needs none, so it counts as
    // unlocked.
    w.Cards(RT::PUCK_CARDS, 0, 0);
    w.Cards(RT::PUCK_CARDS, 1, 8);
    w.Cards(RT::PUCK_CARDS, 2, 3);
    w.data->playerData.puckIndex = 99;
    w.inventory->SortPuckInfos();
    std::vector<int> ids;
    for (const auto& p : w.inventory->puckInventoryInfos) ids.push_back(p.puckId);
    // Sets 1 and 0 are both unlocked and the rarer one leads. Set 2 is the rarest but still
    // locked, so it comes last: state is compared before rarity.
    EXPECT_EQ(ids, (std::vector<int>{1, 0, 2}));
}

// The stored form of one striker with a stale state and stats, and one puck set.
constexpr const char* kExample =
    R"({"strikerInventoryInfos":[{"strikerId":1,"totalStrikerCards":17,"currentLevel":2,"currentStrikerState":1,)"
    R"("currentLevelStrikerCards":2,"currentStats":{"stateValues":[{"stateType":0,"value":4},{"stateType":1,"value":3},)"
    R"({"stateType":2,"value":3}]},"isNewCard":false}],"puckInventoryInfos":[{"puckId":0,"numberOfPuckCards":5,)"
    R"("currentPuckState":1,"isNewCard":false}]})";

TEST(StoredInventory, LoadsTheStoredFormAndDerivesStateAndStatsAgain) {
    InventoryWorld w;
    w.data->revaroPlayerData.inventoryData = kExample;
    // With an argument, ConvertInventory loads the record's text into the live lists, so the text
    // has to be in place first. Without one, as further down, it returns the lists as text.
    InventoryDataConverter::ConvertInventory("");
    ASSERT_EQ(w.inventory->strikerInventoryInfos.size(), 1u);
    const StrikerInventoryInfo& s = w.inventory->strikerInventoryInfos[0];
    EXPECT_EQ(s.totalStrikerCards, 17);
    EXPECT_EQ(s.currentLevel, 2);
    // 17 cards at level 2 with U 10 and P 5: 2 towards level 3; the stats are level 2's, not the stored ones.
    EXPECT_EQ(s.currentStrikerState, StrikerState::UNLOCKED);
    EXPECT_EQ(s.currentLevelStrikerCards, 2);
    EXPECT_EQ(s.currentStats, StrikerStats::Of(3, 3, 2));
    ASSERT_EQ(w.inventory->puckInventoryInfos.size(), 1u);
    EXPECT_EQ(w.inventory->puckInventoryInfos[0].currentPuckState, PuckState::UNLOCKED);

    // Written back, the record reads the same again.
    const std::string text = InventoryDataConverter::ConvertInventory();
    EXPECT_EQ(InventoryDataConverter::Parse(text)->strikerInventoryInfos, w.inventory->strikerInventoryInfos);
}

TEST(StoredInventory, ABadEntryIsDroppedAndLoggedAndTheRestLoads) {
    InventoryWorld w;
    Engine::LogCapture log;
    w.data->revaroPlayerData.inventoryData =
        R"({"strikerInventoryInfos":[{"strikerId":"one"},{"strikerId":7,"totalStrikerCards":3},)"
        R"({"strikerId":0,"totalStrikerCards":12,"currentLevel":40},{"strikerId":0,"totalStrikerCards":99}],)"
        R"("puckInventoryInfos":{"puckId":1}})";
    InventoryDataConverter::ConvertInventory("");
    // Four striker entries go in and one survives. The first has an id that is not a number, 7 is
    // not in the catalogue, and the last repeats id 0. The earlier of the two entries for 0 wins,
    // hence 12 cards and not 99.
    ASSERT_EQ(w.inventory->strikerInventoryInfos.size(), 1u);
    const StrikerInventoryInfo& s = w.inventory->strikerInventoryInfos[0];
    EXPECT_EQ(s.strikerId, 0);
    EXPECT_EQ(s.totalStrikerCards, 12);
    // A level beyond the striker's last is brought down to it.
    EXPECT_EQ(s.currentLevel, 10);
    // The puck field is an object where a list is expected; it is dropped alone and the strikers
    // still load.
    EXPECT_TRUE(w.inventory->puckInventoryInfos.empty());
    // An entry that can't be read is named by its place in the list, since it has no usable id.
    // One that reads but isn't in the catalogue is named by its striker id, here 7.
    EXPECT_TRUE(log.Contains("dropped entry 0 of strikerInventoryInfos"));
    EXPECT_TRUE(log.Contains("dropped a stored striker entry 7"));
    EXPECT_TRUE(log.Contains("(repeated)"));
    EXPECT_TRUE(log.Contains("puckInventoryInfos is not a list"));
}

TEST(StoredInventory, ANewPlayersRecordTakesTheGivenDefault) {
    InventoryWorld w;
    // One striker with exactly the 10 cards of its unlock, at level 1, and no puck sets.
    const InventoryPlayerData defaults{{StrikerInventoryInfo(w.catalogue->strikerData.strikerInfos[0], 10, 1)}, {}};
    InventoryDataConverter::ConvertInventory(Engine::JsonUtility::ToJson(defaults));
    ASSERT_EQ(w.inventory->strikerInventoryInfos.size(), 1u);
    EXPECT_EQ(w.inventory->strikerInventoryInfos[0].currentStrikerState, StrikerState::UNLOCKED);
    // The default is also written into the record, so the next load finds an inventory there.
    EXPECT_FALSE(w.data->revaroPlayerData.inventoryData.empty());
}

TEST(Upgrade, ChargesRaisesAndSavesAtOnceAndNeverChargesTwice) {
    InventoryWorld w;
    w.Cards(RT::STRIKER_CARDS, 1, 15);
    w.data->revaroPlayerData.coins = 250;
    w.ClearJournal();
    int levelWhenReported = 0;
    Kovra::Verivi::DailyTaskSystem::TaskEventHandler::onProgress.Add([&](auto type, int) {
        // Notes the level at the moment the task is reported. It must already be 2, so the raise
        // comes before the report; a listener told earlier would still see level 1.
        if (static_cast<int>(type) == 14) levelWhenReported = w.inventory->FindStriker(1)->currentLevel;
    });
    // The world's set-up and the grant may have saved already, so the upgrade is measured as one
    // save more than this count.
    const int saves = w.data->playerDataSaveCount();
    EXPECT_EQ(w.inventory->UpgradeStriker(1), PurchaseResult::DONE);
    EXPECT_EQ(w.data->revaroPlayerData.coins, 150);
    EXPECT_EQ(w.inventory->FindStriker(1)->currentLevel, 2);
    EXPECT_EQ(levelWhenReported, 2);
    EXPECT_EQ(w.data->playerDataSaveCount(), saves + 1);
    // The saved record already holds the new level and the charge.
    const auto saved = Engine::JsonUtility::FromJson<RevaroPlayerData>(w.data->RevaroPlayerDataText());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->coins, 150);
    EXPECT_EQ(InventoryDataConverter::Parse(saved->inventoryData)->strikerInventoryInfos[0].currentLevel, 2);

    // A second press finds nothing to upgrade: no charge, no level.
    EXPECT_EQ(w.inventory->UpgradeStriker(1), PurchaseResult::NOT_OFFERED);
    EXPECT_EQ(w.data->revaroPlayerData.coins, 150);
    EXPECT_EQ(w.inventory->FindStriker(1)->currentLevel, 2);
}

TEST(Upgrade, TooFewCoinsChangeNothing) {
    InventoryWorld w;
    w.Cards(RT::STRIKER_CARDS, 1, 15);
    // The upgrade costs 100 coins, as the 250 that became 150 show above, so 99 is one short.
    w.data->revaroPlayerData.coins = 99;
    const std::string before = w.data->revaroPlayerData.inventoryData;
    EXPECT_EQ(w.inventory->UpgradeStriker(1), PurchaseResult::NOT_ENOUGH_COINS);
    EXPECT_EQ(w.data->revaroPlayerData.coins, 99);
    EXPECT_EQ(w.inventory->FindStriker(1)->currentLevel, 1);
    // The stored text is compared as well, so a refused upgrade must not leave a changed record
    // behind.
    EXPECT_EQ(w.data->revaroPlayerData.inventoryData, before);
}

TEST(GemUnlock, ChargesTheMissingCardsAndAddsTheWholeUnlockCount) {
    InventoryWorld w;
    w.Cards(RT::STRIKER_CARDS, 1, 3);
    // With 3 of 10 cards held, 7 are missing at 20 gems each: 7 x 20 = 140, the whole purse.
    w.data->revaroPlayerData.gems = 140;
    EXPECT_EQ(w.inventory->GemUnlockPrice(1), 140);
    EXPECT_EQ(w.inventory->UnlockStrikerWithGems(1), PurchaseResult::DONE);
    const StrikerInventoryInfo* s = w.inventory->FindStriker(1);
    EXPECT_EQ(w.data->revaroPlayerData.gems, 0);
    // The price covers the 7 missing cards, but all 10 are added: 3 + 10 = 13. The 3 found earlier
    // are thus kept as progress towards level 2.
    EXPECT_EQ(s->totalStrikerCards, 13);
    EXPECT_EQ(s->currentStrikerState, StrikerState::UNLOCKED);
    EXPECT_EQ(s->currentLevelStrikerCards, 3);
    EXPECT_TRUE(s->isNewCard);
    // Unlocked, it is not offered again.
    EXPECT_EQ(w.inventory->UnlockStrikerWithGems(1), PurchaseResult::NOT_OFFERED);
}

TEST(GemUnlock, TooFewGemsOrAStrikerNotSoldForGemsChangeNothing) {
    InventoryWorld w;
    // With no cards held the price is 10 x 20 = 200, so 199 is one gem short.
    w.data->revaroPlayerData.gems = 199;
    EXPECT_EQ(w.inventory->UnlockStrikerWithGems(1), PurchaseResult::NOT_ENOUGH_GEMS);
    EXPECT_EQ(w.inventory->UnlockStrikerWithGems(2), PurchaseResult::NOT_OFFERED);
    EXPECT_EQ(w.data->revaroPlayerData.gems, 199);
    // A refused purchase must not create an entry, since an entry would make the striker count as
    // found.
    EXPECT_TRUE(w.inventory->strikerInventoryInfos.empty());
}

}  // namespace
