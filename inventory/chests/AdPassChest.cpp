/*
 * Fills the chest when it is built and pays it out on claim, with a pair of tables of its own.
 */
#include "inventory/chests/AdPassChest.h"

#include "inventory/chests/ChestDataManager.h"

namespace Kovra::Verivi::ChestSystem {

// The Unfilled base constructor skips the ordinary chest table, so this fill is the first.
AdPassChest::AdPassChest(ChestType type) : Chest(Unfilled{}, type, 0) {
    FillRewards(&ChestTables::adPassAndWinChestRewardData);
}

void AdPassChest::OnClaim() {
    ClaimRewards(&ChestTables::adPassAndWinChestInventoryRewardData);
    RaiseOpened();
}

}  // namespace Kovra::Verivi::ChestSystem
