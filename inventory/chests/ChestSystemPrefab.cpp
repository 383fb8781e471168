/*
 * Builds the chest system on one root: the data manager with its tables first, then the win chest
 * manager, then the slot manager with its slots. The slots come last because their number is read
 * from the tables.
 */
#include "inventory/chests/ChestSystemPrefab.h"

#include <string>

#include "core/Logger.h"
#include "engine/object/GameObject.h"
#include "inventory/chests/ChestDataManager.h"
#include "inventory/chests/ChestSlotsManager.h"
#include "inventory/chests/WinChestManager.h"

namespace Kovra::Verivi::ChestSystem {

void ChestSystemPrefab::Create(Engine::GameObject* root, int roomsInUse) {
    auto* data = root->AddComponent<ChestDataManager>();
    if (auto tables = ChestTables::LoadFromAssets(roomsInUse)) {
        // The cast limits the assignment to the manager's ChestTables part, so its other members
        // keep their values.
        static_cast<ChestTables&>(*data) = std::move(*tables);
    } else {
        Logger::LogError("ChestSystemPrefab: no chest tables; chests open empty");
    }
    root->AddComponent<WinChestManager>();
    auto* slots = root->AddComponent<ChestSlotsManager>();
    for (int i = 0; i < data->chestStorageCapacity; ++i) {
        auto* slot = Engine::GameObject::Create("ChestSlot " + std::to_string(i), root->transform());
        // Appending in order of i makes each slot's position equal the slot id that stored chests
        // refer to.
        slots->chestSlots.emplace_back(slot->AddComponent<ChestSlot>());
    }
}

}  // namespace Kovra::Verivi::ChestSystem
