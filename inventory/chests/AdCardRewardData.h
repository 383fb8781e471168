#pragma once

#include <vector>

#include "inventory/chests/ChestWiseAdRewardData.h"

namespace Kovra::Verivi::ChestSystem {

// The table of the bonus card a rewarded advert unlocks, by chest type and room.
class AdCardRewardData {
public:
    int totalChests = 3;
    int totalRooms = 8;
    std::vector<ChestWiseAdRewardData> chestWiseAdRewardDataList;

    // Empty when the type or room is missing.
    std::vector<CommonRewardData> GetReward(ChestType chestType, int roomId) const;

    template <class V>
    void Reflect(V& v) {
        v("totalChests", totalChests);
        v("totalRooms", totalRooms);
        v("chestWiseAdRewardDataList", chestWiseAdRewardDataList);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
