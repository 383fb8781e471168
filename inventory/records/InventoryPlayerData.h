#pragma once

#include <vector>

#include "inventory/records/PuckInventoryInfo.h"
#include "inventory/records/StrikerInventoryInfo.h"

namespace Orlek::Verivi::InventorySystem {

// The inventory as the progress record carries it, in the engine JSON form.
class InventoryPlayerData {
public:
    std::vector<StrikerInventoryInfo> strikerInventoryInfos;
    std::vector<PuckInventoryInfo> puckInventoryInfos;

    bool operator==(const InventoryPlayerData&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("strikerInventoryInfos", strikerInventoryInfos);
        v("puckInventoryInfos", puckInventoryInfos);
    }
};

}  // namespace Orlek::Verivi::InventorySystem
