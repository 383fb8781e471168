/*
 * Finds an advert card's reward entries by searching for the chest type and then using the room
 * number as an index.
 */
#include "inventory/chests/AdCardRewardData.h"

namespace Kovra::Verivi::ChestSystem {

std::vector<CommonRewardData> AdCardRewardData::GetReward(ChestType chestType, int roomId) const {
    for (const ChestWiseAdRewardData& chest : chestWiseAdRewardDataList) {
        if (chest.chestType != chestType) continue;
        // The sign is tested before the cast, which would turn -1 into a huge index. The first
        // entry of the type decides; later ones are not tried.
        if (roomId < 0 || static_cast<std::size_t>(roomId) >= chest.roomWiseAdRewardDataList.size()) return {};
        return chest.roomWiseAdRewardDataList[static_cast<std::size_t>(roomId)].commonRewardData;
    }
    return {};
}

}  // namespace Kovra::Verivi::ChestSystem
