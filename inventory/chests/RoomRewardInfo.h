#pragma once

#include <string>
#include <vector>

#include "inventory/chests/RewardInfo.h"

namespace Kovra::Verivi::ChestSystem {

// A room's item table: the striker entry, then the puck entry.
class RoomRewardInfo {
public:
    std::string name;
    int roomId = 0;
    std::vector<RewardInfo> rewardInfos;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("roomId", roomId);
        v("rewardInfos", rewardInfos);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
