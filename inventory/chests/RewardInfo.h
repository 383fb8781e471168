#pragma once

#include <vector>

#include "core/RewardType.h"
#include "inventory/chests/RewardProbability.h"

namespace Kovra::Verivi::ChestSystem {

// The items of one card kind (STRIKER_CARDS or PUCK_CARDS) a room's chests draw from.
class RewardInfo {
public:
    RewardType rewardType = RewardType::STRIKER_CARDS;
    std::vector<RewardProbability> rewardProbabilities;

    template <class V>
    void Reflect(V& v) {
        v("rewardType", rewardType);
        v("rewardProbabilities", rewardProbabilities);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
