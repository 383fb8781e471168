#pragma once

#include <vector>

namespace Kovra::Verivi::ChestSystem {

// One chest waiting in a slot; its fields come with the chest slots.
class StoredChestData {
public:
    template <class V>
    void Reflect(V&) {}
};

// The chest save record, in the general JSON form under "ChestSystemData".
class ChestSystemData {
public:
    std::vector<int> collectedRoomIdsToClaimChests;
    std::vector<StoredChestData> storedChests;
    int rewardChestTypesCycleIndex = 0;
    int chestId = 0;
    int noOfWinChestClaimed = 0;
    int winChestProgress = 0;

    template <class V>
    void Reflect(V& v) {
        v("collectedRoomIdsToClaimChests", collectedRoomIdsToClaimChests);
        v("storedChests", storedChests);
        v("rewardChestTypesCycleIndex", rewardChestTypesCycleIndex);
        v("chestId", chestId);
        v("noOfWinChestClaimed", noOfWinChestClaimed);
        v("winChestProgress", winChestProgress);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
