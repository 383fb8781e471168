#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/RoomManager.h"
#include "flow/UIManager.h"
#include "flow/UserHandler.h"
#include "inventory/InventoryManager.h"
#include "inventory/chests/ChestCardReveal.h"
#include "inventory/chests/ChestDataManager.h"
#include "inventory/chests/ChestSlotsManager.h"
#include "inventory/chests/WinChestManager.h"
#include "tests/flow/startup/support/StartupPhone.h"

namespace {

using namespace Kovra::Verivi;
using namespace Kovra::Verivi::ChestSystem;

bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}

// The game as a returning guest starts it: a won room match booked as the game-over screen books
// it becomes a chest in the first slot at the next home refresh, and opening it pays exactly the
// cards it showed.
TEST(ChestBooking, AWonRoomMatchDropsAChestThatOpensIntoWhatItsCardsShow) {
    StartupTest::StartupPhone phone(StartupTest::ReturningGuest);
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ASSERT_TRUE(phone.Wait(HomeShown));
    ASSERT_TRUE(ChestSlotsManager::Instance);
    ChestSlot& slot = *ChestSlotsManager::Instance->chestSlots.at(0);
    ASSERT_EQ(slot.chest.chestType, ChestType::NONE);

    DataManager& data = *DataManager::Instance;
    const int winCoins = RoomManager::Instance->GetRoomModel(2)->winCoins;
    const int coinsBefore = data.revaroPlayerData.coins;
    UserHandler::Instance->AddGameData(true, 2);
    EXPECT_EQ(data.revaroPlayerData.coins, coinsBefore + winCoins);
    EXPECT_EQ(ChestDataManager::Instance->GetWinChestProgress(), 1);
    EventManager::RaiseOnHomePanelUpdate();
    ASSERT_EQ(slot.chest.chestState, ChestState::STORED);
    EXPECT_EQ(slot.chest.roomId, 2);
    EXPECT_EQ(slot.chest.chestType, ChestDataManager::Instance->rewardChestTypesCycle.at(0));
    EXPECT_NE(data.ChestSystemData().find("\"roomId\":2"), std::string::npos);

    // The first chest ever unlocks in well under the 90 minutes one skip takes off.
    slot.StartUnlockingChest();
    slot.SkipTime();
    ASSERT_EQ(slot.chest.chestState, ChestState::UNLOCKED);

    auto* inventory = Orlek::Verivi::InventorySystem::InventoryManager::Instance.get();
    ASSERT_NE(inventory, nullptr);
    const auto cardsOf = [&](RewardType kind, int id) {
        if (kind == RewardType::STRIKER_CARDS) {
            const auto* s = inventory->FindStriker(id);
            return s != nullptr ? s->totalStrikerCards : 0;
        }
        const auto* p = inventory->FindPuck(id);
        return p != nullptr ? p->numberOfPuckCards : 0;
    };
    const int coins = data.revaroPlayerData.coins, gems = data.revaroPlayerData.gems;
    std::map<std::pair<RewardType, int>, int> before;
    for (RewardType kind : {RewardType::STRIKER_CARDS, RewardType::PUCK_CARDS}) {
        for (int id = 0; id < 6; ++id) before[{kind, id}] = cardsOf(kind, id);
    }
    slot.OnClaim();
    EXPECT_EQ(slot.chest.chestType, ChestType::NONE);
    const auto& spread = ChestCardReveal::Cards();
    ASSERT_FALSE(spread.empty());
    int wonCoins = 0, wonGems = 0;
    std::map<std::pair<RewardType, int>, int> won;
    for (std::size_t i = 0; i < spread.size(); ++i) {
        const ChestRewardCard& card = spread[i];
        // Pieces of an item that takes no more are also paid in coins.
        wonCoins += ChestCardReveal::RepeatedCoins(i);
        if (card.isAdReward) continue;
        if (card.typeOfReward == RewardType::COINS) wonCoins += card.amountOfReward;
        else if (card.typeOfReward == RewardType::GEMS) wonGems += card.amountOfReward;
        else won[{card.typeOfReward, card.inventoryRewardId}] += card.amountOfReward;
    }
    EXPECT_GT(wonCoins, 0);
    EXPECT_EQ(data.revaroPlayerData.coins, coins + wonCoins);
    EXPECT_EQ(data.revaroPlayerData.gems, gems + wonGems);
    for (const auto& [key, amount] : before) EXPECT_EQ(cardsOf(key.first, key.second), amount + won[key]);
    EXPECT_EQ(data.ChestSystemData().find("\"roomId\":2"), std::string::npos);
}

}  // namespace
