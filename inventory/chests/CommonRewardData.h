#pragma once

#include "core/RewardType.h"
#include "core/net/RemoteConfigRecords.h"

namespace Kovra::Verivi::ChestSystem {

// One weighted currency (or card) entry of a chest row: its percent weight and inclusive amount.
class CommonRewardData {
public:
    RewardType rewardType = RewardType::COINS;
    float probability = 0.0f;
    Range amount;

    template <class V>
    void Reflect(V& v) {
        v("rewardType", rewardType);
        v("probability", probability);
        v("amount", amount);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
