#pragma once

#include <optional>
#include <vector>

#include "inventory/chests/AdCardRewardData.h"
#include "inventory/chests/ChestData.h"
#include "inventory/chests/ChestRewardRoomWiseData.h"
#include "inventory/chests/InventoryRewardData.h"

namespace Kovra::Verivi::ChestSystem {

// Every authored chest table: the slot and shop chest types, the snapshot and item tables of each
// kind of chest, the advert cards and the slot chests' type cycle. The game reads them from
// assets/inventory/chests/chest_tables.json, which the chest import tool writes from the sheets.
class ChestTables {
public:
    ChestData chestData;
    ChestData shopChestData;
    ChestRewardRoomWiseData chestRewardsData;
    InventoryRewardData chestInventoryRewardData;
    ChestRewardRoomWiseData shopChestRewardData;
    InventoryRewardData shopChestInventoryRewardData;
    ChestRewardRoomWiseData adPassAndWinChestRewardData;
    ChestRewardRoomWiseData firstWinChestRewardData;
    InventoryRewardData adPassAndWinChestInventoryRewardData;
    InventoryRewardData firstWinChestInventoryRewardData;
    AdCardRewardData chestAdCardRewardData;
    // The types slot chests take in turn.
    std::vector<ChestType> rewardChestTypesCycle;
    int chestStorageCapacity = 4;

    static constexpr const char* ASSET = "inventory/chests/chest_tables.json";

    // Nothing (logged) when the file is missing, unreadable or breaks a limit for `roomsInUse`
    // rooms.
    static std::optional<ChestTables> LoadFromAssets(int roomsInUse);

    template <class V>
    void Reflect(V& v) {
        v("chestData", chestData);
        v("shopChestData", shopChestData);
        v("chestRewardsData", chestRewardsData);
        v("chestInventoryRewardData", chestInventoryRewardData);
        v("shopChestRewardData", shopChestRewardData);
        v("shopChestInventoryRewardData", shopChestInventoryRewardData);
        v("adPassAndWinChestRewardData", adPassAndWinChestRewardData);
        v("firstWinChestRewardData", firstWinChestRewardData);
        v("adPassAndWinChestInventoryRewardData", adPassAndWinChestInventoryRewardData);
        v("firstWinChestInventoryRewardData", firstWinChestInventoryRewardData);
        v("chestAdCardRewardData", chestAdCardRewardData);
        v("rewardChestTypesCycle", rewardChestTypesCycle);
        v("chestStorageCapacity", chestStorageCapacity);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
