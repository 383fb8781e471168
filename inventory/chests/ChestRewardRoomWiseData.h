#pragma once

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "inventory/chests/ChestWiseRewardData.h"

namespace Kovra::Verivi::ChestSystem {

// The snapshot table of one kind of chest: currencies, card counts and guarantees by chest type
// and room.
class ChestRewardRoomWiseData {
public:
    int totalChests = 3;
    int totalRooms = 8;
    std::vector<ChestWiseRewardData> chestWiseRewards;

    // The row of the first entry of that type at list position roomId, or none.
    const RoomWiseRewardData* GetRow(ChestType chestType, int roomId) const;
    // Empty when the row is missing.
    std::vector<CommonRewardData> GetCurrencyRewards(ChestType chestType, int roomId) const;
    // None when the row is missing.
    std::shared_ptr<CardRewardData> GetCardRewards(ChestType chestType, int roomId) const;
    // The row's guaranteed cards when its chance beats a draw of 0 … 100, else none.
    std::vector<RareTypeRewardData> GetRareTypeRewards(ChestType chestType, int roomId, Engine::RandomSource& random) const;

    template <class V>
    void Reflect(V& v) {
        v("totalChests", totalChests);
        v("totalRooms", totalRooms);
        v("chestWiseRewards", chestWiseRewards);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
