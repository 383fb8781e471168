#pragma once

#include <vector>

#include "inventory/chests/RoomRewardInfo.h"

namespace Kovra::Verivi::ChestSystem {

// Which strikers and puck sets the chests of each room can hold.
class InventoryRewardData {
public:
    int totalRooms = 8;
    std::vector<RoomRewardInfo> roomRewardInfos;

    // The item lists of the first room entry with that id; empty when there is none.
    std::vector<RewardInfo> GetRewardInfos(int roomId) const;

    template <class V>
    void Reflect(V& v) {
        v("totalRooms", totalRooms);
        v("roomRewardInfos", roomRewardInfos);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
