#pragma once

#include <string>

#include "core/DataManager.h"
#include "core/NeighbourCalls.h"
#include "engine/json/JsonUtility.h"
#include "inventory/InventoryManager.h"
#include "inventory/records/InventoryPlayerData.h"

namespace Orlek::Verivi::InventorySystem {

// Turns the progress record's inventory text into the owned-equipment lists.
class InventoryDataConverter {
public:
    InventoryDataConverter() = delete;

    // A record without an inventory takes `text` first; an unreadable inventory leaves the lists
    // as they were.
    static void ConvertInventory(const std::string& text) {
        Kovra::Verivi::NeighbourCalls::Note("InventoryDataConverter.ConvertInventory");
        auto* data = Kovra::Verivi::DataManager::Instance.get();
        std::string inventory = text;
        if (data != nullptr) {
            if (data->revaroPlayerData.inventoryData.empty()) data->revaroPlayerData.inventoryData = text;
            inventory = data->revaroPlayerData.inventoryData;
        }
        auto* manager = InventoryManager::Instance.get();
        if (manager == nullptr) return;
        if (auto record = Engine::JsonUtility::FromJson<InventoryPlayerData>(inventory)) {
            manager->strikerInventoryInfos = record->strikerInventoryInfos;
            manager->puckInventoryInfos = record->puckInventoryInfos;
        }
    }
};

}  // namespace Orlek::Verivi::InventorySystem
