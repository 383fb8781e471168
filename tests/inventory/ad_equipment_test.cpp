/*
 * Checks how watched adverts are counted for each item and how reaching an item's number unlocks
 * it. Each test builds its own world, loads a stored record of counts joined by "&", reports
 * adverts, then looks at the record, the inventory or the journals of side effects. Counts belong
 * to items by position, so the order of the advert list decides which part of the record is whose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "inventory/AdEquipmentRewardManager.h"
#include "tests/inventory/support/InventoryWorld.h"

namespace {

using namespace Kovra::Verivi;
using namespace Orlek::Verivi::InventorySystem;
using InventoryTest::InventoryWorld;

// Three advert items: striker 1 after 3 adverts, puck set 1 after 2, striker 2 after 6.
struct AdvertWorld : InventoryWorld {
    AdEquipmentRewardManager* ads = Testing::MakeComponent<AdEquipmentRewardManager>("Adverts");
    AdvertWorld() {
        ads->adEquipmentRewardDataList.adEquipmentRewardDatas = {
            {EquipmentType::STRIKER, 1, 3}, {EquipmentType::PUCK, 1, 2}, {EquipmentType::STRIKER, 2, 6}};
    }
    // The record goes into the player data first, because the fetched handler takes no argument
    // and fills the counts from there.
    void Load(const std::string& stored) {
        data->revaroPlayerData.adEquipmentRewardStats = stored;
        ads->OnAdEquipmentRewardStatsFetched();
    }
};

TEST(AdvertCounts, ReadFromTheRecordAndStoredBackWithOneMoreAdvert) {
    AdvertWorld w;
    w.Load("2&0&5");
    EXPECT_EQ(w.ads->adEquipmentRewardStatsNumbers, (std::vector<int>{2, 0, 5}));
    w.ads->OnWatchAdSuccessful(EquipmentType::PUCK, 1);
    EXPECT_EQ(w.data->revaroPlayerData.adEquipmentRewardStats, "2&1&5");
    EXPECT_EQ(w.ads->GetMyWatchedAdsNumber(EquipmentType::PUCK, 1), 1);
    // Puck 2 is not an advert item, so its count is zero.
    EXPECT_EQ(w.ads->GetMyWatchedAdsNumber(EquipmentType::PUCK, 2), 0);
}

TEST(AdvertCounts, AnEmptyRecordCountsZeroAndTheFirstAdvertStoresEveryCount) {
    AdvertWorld w;
    w.Load("");
    EXPECT_EQ(w.ads->adEquipmentRewardStatsNumbers, (std::vector<int>{0, 0, 0}));
    w.ads->OnWatchAdSuccessful(EquipmentType::STRIKER, 2);
    EXPECT_EQ(w.data->revaroPlayerData.adEquipmentRewardStats, "0&0&1");
}

TEST(AdvertCounts, APartThatIsNotACountCountsZeroAndTheOthersLoad) {
    AdvertWorld w;
    // The capture must exist before the load to catch its messages. Bad parts become zero in
    // place, so their neighbours keep their positions, and the two 9s past the third item are
    // dropped.
    Engine::LogCapture log;
    w.Load("2&x&-4&9&9");
    EXPECT_EQ(w.ads->adEquipmentRewardStatsNumbers, (std::vector<int>{2, 0, 0}));
    EXPECT_TRUE(log.Contains("advert count 1 is not a count"));
    EXPECT_TRUE(log.Contains("advert count 2 is not a count"));
}

TEST(AdvertItems, AreGivenWholeAtTheirCountAndNotBefore) {
    AdvertWorld w;
    w.Load("");
    w.ads->OnWatchAdSuccessful(EquipmentType::STRIKER, 1);
    w.ads->OnWatchAdSuccessful(EquipmentType::STRIKER, 1);
    EXPECT_TRUE(w.inventory->IsItemYetToFind(EquipmentType::STRIKER, 1));
    // Two of three adverts leave the striker locked; clearing here makes the journal checks below
    // cover the third advert alone.
    w.ClearJournal();
    w.ads->OnWatchAdSuccessful(EquipmentType::STRIKER, 1);
    const StrikerInventoryInfo* s = w.inventory->FindStriker(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->currentStrikerState, StrikerState::UNLOCKED);
    EXPECT_TRUE(s->isNewCard);
    EXPECT_EQ(w.reports, (std::vector<std::string>{"StrikerUnlockData"}));
    // No task progress, badge or prompt for an advert unlock.
    EXPECT_TRUE(w.tasks.empty());
    EXPECT_TRUE(w.badges.empty());
    EXPECT_EQ(w.prompts, 0);
    EXPECT_EQ(w.data->revaroPlayerData.adEquipmentRewardStats, "3&0&0");
    EXPECT_TRUE(w.ads->adEquipmentRewardDataList.GetAdStrikerEquipments().size() == 1u);
}

TEST(AdvertItems, AnItemWithAnEntryIsNoLongerAnAdvertItem) {
    AdvertWorld w;
    w.Load("");
    w.Cards(RewardType::STRIKER_CARDS, 2, 3);
    const auto strikers = w.ads->adEquipmentRewardDataList.GetAdStrikerEquipments();
    ASSERT_EQ(strikers.size(), 1u);
    EXPECT_EQ(strikers[0].equipmentIndex, 1);
    EXPECT_EQ(w.ads->adEquipmentRewardDataList.GetMyStrikerSiblingIndex(2), -1);
    // The index in the full list stays 2 after the item leaves the striker list, matching the
    // third count in the record.
    EXPECT_EQ(w.ads->adEquipmentRewardDataList.GetMyIndex(EquipmentType::STRIKER, 2), 2);
}

}  // namespace
