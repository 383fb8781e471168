#pragma once

#include <vector>

#include "inventory/chests/ChestTypeWiseData.h"

namespace Kovra::Verivi::ChestSystem {

// One authored list of chest types (the slot chests' or the shop's).
class ChestData {
public:
    std::vector<ChestTypeWiseData> chestTypeWiseData;

    // The first entry of that type, or none.
    const ChestTypeWiseData* GetChestData(ChestType chestType) const {
        for (const ChestTypeWiseData& entry : chestTypeWiseData) {
            if (entry.chestType == chestType) return &entry;
        }
        return nullptr;
    }

    template <class V>
    void Reflect(V& v) {
        v("chestTypeWiseData", chestTypeWiseData);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
