/*
 * Chooses between the first-win tables and the ad-pass ones by a saved tutorial flag. The flag is
 * read once when the chest is built and again when it is claimed, so it must not change in between
 * if the snapshot and the items are to come from matching tables.
 */
#include "inventory/chests/WinChest.h"

#include "core/DataManager.h"
#include "inventory/chests/ChestDataManager.h"

namespace Kovra::Verivi::ChestSystem {

WinChest::WinChest(ChestType type) : AdPassChest(type) {
    // The ad-pass snapshot is taken first and replaced, so both guarantee draws happen.
    if (IsFirstWinChest()) FillRewards(&ChestTables::firstWinChestRewardData);
}

void WinChest::OnClaim() {
    DataManager* data = DataManager::Instance.get();
    if (data != nullptr && IsFirstWinChest()) {
        // The test above has already chosen the first-win branch, so setting the flag here affects
        // only later chests.
        data->tutorialStateData.isFirstWinChestClaimed = 1;
        data->SaveTutorialsData();
        ClaimRewards(&ChestTables::firstWinChestInventoryRewardData);
        RaiseOpened();
    } else {
        AdPassChest::OnClaim();
    }
}

bool WinChest::IsFirstWinChest() {
    const DataManager* data = DataManager::Instance.get();
    return data != nullptr && data->tutorialStateData.isFirstWinChestClaimed == 0;
}

}  // namespace Kovra::Verivi::ChestSystem
