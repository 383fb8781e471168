/*
 * Finds a room's item lists by comparing roomId, not by position, and returns a copy the caller
 * may change.
 */
#include "inventory/chests/InventoryRewardData.h"

namespace Kovra::Verivi::ChestSystem {

std::vector<RewardInfo> InventoryRewardData::GetRewardInfos(int roomId) const {
    for (const RoomRewardInfo& room : roomRewardInfos) {
        if (room.roomId == roomId) return room.rewardInfos;
    }
    return {};
}

}  // namespace Kovra::Verivi::ChestSystem
