#pragma once

#include "inventory/records/RarityType.h"

namespace Kovra::Verivi::ChestSystem {

// One striker or puck set a chest can hold, with its percent weight.
class RewardProbability {
public:
    int rewardIndex = 0;
    RarityType rarityType = RarityType::STANDARD;
    int rewardProbability = 0;

    template <class V>
    void Reflect(V& v) {
        v("rewardIndex", rewardIndex);
        v("rarityType", rarityType);
        v("rewardProbability", rewardProbability);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
