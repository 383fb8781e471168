#pragma once

#include <vector>

namespace Kovra::Verivi::ChestSystem {

// The chest save record, in the general JSON form under "ChestSystemData". The chest system keeps
// its slot chests as whole chests (BasicChestSystemData<Chest>); the app core only writes a new
// record and checks a cloud copy's shape, for which each stored chest is an object.
template <class StoredChest>
class BasicChestSystemData {
public:
    // Rooms of won matches that the next home refresh turns into slot chests.
    std::vector<int> collectedRoomIdsToClaimChests;
    std::vector<StoredChest> storedChests;
    int rewardChestTypesCycleIndex = 0;
    // The id of the next slot chest: how many have been made from wins.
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

// A stored chest as the app core sees it: an object whose members the chest system reads.
class StoredChestData {
public:
    template <class V>
    void Reflect(V&) {}
};

using ChestSystemData = BasicChestSystemData<StoredChestData>;

}  // namespace Kovra::Verivi::ChestSystem
