#include "inventory/DefaultInventory.h"

#include "core/DataManager.h"

namespace Orlek::Verivi::InventorySystem {

void DefaultInventory::Awake() {
    // The records were made earlier in the same pass and are awake by now; a later pass keeps
    // whatever a first one set.
    Kovra::Verivi::DataManager* data = Kovra::Verivi::DataManager::Instance.get();
    if (data != nullptr && data->defaultInventoryData == InventoryPlayerData{}) data->defaultInventoryData = inventory;
}

}  // namespace Orlek::Verivi::InventorySystem
