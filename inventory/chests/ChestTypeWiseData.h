#pragma once

#include <string>
#include <vector>

#include "inventory/records/ChestType.h"

namespace Kovra::Verivi::ChestSystem {

// The authored facts of one chest type: its name, unlock times by chest id and full gem price.
class ChestTypeWiseData {
public:
    std::string chestName;
    ChestType chestType = ChestType::NONE;
    // Seconds; the chest with id n takes entry min(n, count − 1).
    std::vector<int> unlockTimes;
    int unlockAmountInGems = 0;

    // 0 when no time is authored.
    int GetUnlockTime(int chestId) const;

    template <class V>
    void Reflect(V& v) {
        v("chestName", chestName);
        v("chestType", chestType);
        v("unlockTimes", unlockTimes);
        v("unlockAmountInGems", unlockAmountInGems);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
