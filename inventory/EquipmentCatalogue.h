#pragma once

#include <optional>
#include <vector>

#include "inventory/AdEquipmentRewardDataList.h"
#include "inventory/records/InventoryPlayerData.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Orlek::Verivi::InventorySystem {

// The shop's authored table beside the striker and puck lists: gem prices by rarity, the advert
// items and the inventory a new player starts with.
struct EquipmentShopTable {
    std::vector<int> strikerUnlockCost;
    AdEquipmentRewardDataList adEquipment;
    InventoryPlayerData defaultInventory;

    template <class V>
    void Reflect(V& v) {
        v("strikerUnlockCost", strikerUnlockCost);
        v("adEquipment", adEquipment);
        v("defaultInventory", defaultInventory);
    }
};

// The authored catalogue under assets/inventory/: strikers.json, pucks.json and shop.json. Every
// loader checks the table's limits and gives nothing (logged) for a table that breaks one.
class EquipmentCatalogue {
public:
    EquipmentCatalogue() = delete;

    static std::optional<Kovra::Verivi::StrikerData> LoadStrikers();
    static std::optional<Kovra::Verivi::PucksData> LoadPucks();
    // Also checks that every advert item and default entry names a catalogue item.
    static std::optional<EquipmentShopTable> LoadShop(const Kovra::Verivi::StrikerData& strikers,
                                                     const Kovra::Verivi::PucksData& pucks);
};

}  // namespace Orlek::Verivi::InventorySystem
