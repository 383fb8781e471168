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
#include "tests/inventory/chests/support/Holdings.h"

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

    const ChestTest::Holdings before = ChestTest::Holdings::Now();
    slot.OnClaim();
    EXPECT_EQ(slot.chest.chestType, ChestType::NONE);
    ASSERT_FALSE(ChestCardReveal::Cards().empty());
    const ChestTest::Holdings expected = before.PlusSpread();
    EXPECT_GT(expected.coins, before.coins);
    ChestTest::Holdings::ExpectEqual(ChestTest::Holdings::Now(), expected);
    EXPECT_EQ(data.ChestSystemData().find("\"roomId\":2"), std::string::npos);
}

}  // namespace
