#pragma once

#include <vector>

#include "inventory/chests/RoomWiseRewardData.h"
#include "inventory/records/ChestType.h"

namespace Kovra::Verivi::ChestSystem {

// A chest type's rows, one per room; the position in the list is the room id.
class ChestWiseRewardData {
public:
    ChestType chestType = ChestType::NONE;
    std::vector<RoomWiseRewardData> roomWiseRewards;

    template <class V>
    void Reflect(V& v) {
        v("chestType", chestType);
        v("roomWiseRewards", roomWiseRewards);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
