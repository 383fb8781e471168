#pragma once

#include <vector>

#include "inventory/chests/RoomWiseAdRewardData.h"
#include "inventory/records/ChestType.h"

namespace Kovra::Verivi::ChestSystem {

// A chest type's advert-card rows; the position in the list is the room id.
class ChestWiseAdRewardData {
public:
    ChestType chestType = ChestType::NONE;
    std::vector<RoomWiseAdRewardData> roomWiseAdRewardDataList;

    template <class V>
    void Reflect(V& v) {
        v("chestType", chestType);
        v("roomWiseAdRewardDataList", roomWiseAdRewardDataList);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
