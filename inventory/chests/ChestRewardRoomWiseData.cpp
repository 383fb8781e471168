/*
 * Looks up a chest type's rewards for a room: a linear search finds the type, and the room id is
 * then a position in that type's list. The getters share this lookup and turn a missing row into
 * an empty result.
 */
#include "inventory/chests/ChestRewardRoomWiseData.h"

namespace Kovra::Verivi::ChestSystem {

const RoomWiseRewardData* ChestRewardRoomWiseData::GetRow(ChestType chestType, int roomId) const {
    for (const ChestWiseRewardData& chest : chestWiseRewards) {
        if (chest.chestType != chestType) continue;
        if (roomId < 0 || static_cast<std::size_t>(roomId) >= chest.roomWiseRewards.size()) return nullptr;
        return &chest.roomWiseRewards[static_cast<std::size_t>(roomId)];
    }
    return nullptr;
}

std::vector<CommonRewardData> ChestRewardRoomWiseData::GetCurrencyRewards(ChestType chestType, int roomId) const {
    const RoomWiseRewardData* row = GetRow(chestType, roomId);
    return row != nullptr ? row->currencyRewards : std::vector<CommonRewardData>{};
}

std::shared_ptr<CardRewardData> ChestRewardRoomWiseData::GetCardRewards(ChestType chestType, int roomId) const {
    const RoomWiseRewardData* row = GetRow(chestType, roomId);
    return row != nullptr ? row->cardRewards : nullptr;
}

std::vector<RareTypeRewardData> ChestRewardRoomWiseData::GetRareTypeRewards(ChestType chestType, int roomId,
                                                                            Engine::RandomSource& random) const {
    // Drawn before the row is looked up, so a call uses up one random number even when the row is
    // missing.
    const int draw = random.RangeIntInclusive(0, 100);
    const RoomWiseRewardData* row = GetRow(chestType, roomId);
    // A chance of 30 passes for draws 0 to 29; the strict comparison makes a chance of 0 fail at
    // every draw.
    if (row == nullptr || !(row->rareRewardProbability > static_cast<float>(draw))) return {};
    return row->rareRewards;
}

}  // namespace Kovra::Verivi::ChestSystem
