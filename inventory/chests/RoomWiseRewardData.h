#pragma once

#include <memory>
#include <vector>

#include "inventory/chests/CardRewardData.h"
#include "inventory/chests/CommonRewardData.h"
#include "inventory/chests/RareTypeRewardData.h"

namespace Kovra::Verivi::ChestSystem {

// One room's row of a chest type's table.
class RoomWiseRewardData {
public:
    std::vector<CommonRewardData> currencyRewards;
    // Shared with the chests built from the row, which keep it rather than a copy.
    std::shared_ptr<CardRewardData> cardRewards = std::make_shared<CardRewardData>();
    float rareRewardProbability = 0.0f;
    std::vector<RareTypeRewardData> rareRewards;

    template <class V>
    void Reflect(V& v) {
        v("currencyRewards", currencyRewards);
        v("cardRewards", cardRewards);
        v("rareRewardProbability", rareRewardProbability);
        v("rareRewards", rareRewards);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
