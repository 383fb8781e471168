/*
 * Fills a shop chest from the shop snapshot table when it is built and draws its items from the
 * shop item table when it is claimed, with the price looked up on request.
 */
#include "inventory/chests/ShopChest.h"

#include "inventory/chests/ChestDataManager.h"

namespace Kovra::Verivi::ChestSystem {

ShopChest::ShopChest(ChestType type) : Chest(Unfilled{}, type, 0) { FillRewards(&ChestTables::shopChestRewardData); }

void ShopChest::OnClaim() {
    ClaimRewards(&ChestTables::shopChestInventoryRewardData);
    RaiseOpened();
}

int ShopChest::GetRequiredGems() const {
    const ChestDataManager* manager = ChestDataManager::Instance.get();
    // A missing manager and a type without a shop entry both end in a price of 0.
    const ChestTypeWiseData* entry = manager != nullptr ? manager->shopChestData.GetChestData(chestType) : nullptr;
    return entry != nullptr ? entry->unlockAmountInGems : 0;
}

}  // namespace Kovra::Verivi::ChestSystem
