#pragma once

#include "core/RewardType.h"

namespace Kovra::Verivi {

// One grant or, with a negative amount, one charge. An empty one reads as 0 coins.
class RewardData {
public:
    RewardType typeOfReward = RewardType::COINS;
    int amountOfReward = 0;
    // The striker, puck set, avatar, frame or emote the reward names.
    int inventoryRewardId = 0;
    // The room whose chest tables a room chest draws from.
    int roomId = 0;

    RewardData() = default;
    RewardData(RewardType type, int amount, int inventoryId, int room)
        : typeOfReward(type), amountOfReward(amount), inventoryRewardId(inventoryId), roomId(room) {}

    bool operator==(const RewardData&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("typeOfReward", typeOfReward);
        v("amountOfReward", amountOfReward);
        v("inventoryRewardId", inventoryRewardId);
        v("roomId", roomId);
    }
};

// One card revealed when a chest opens; the advert one is granted only after a rewarded advert.
class ChestRewardCard : public RewardData {
public:
    bool isAdReward = false;

    template <class V>
    void Reflect(V& v) {
        RewardData::Reflect(v);
        v("isAdReward", isAdReward);
    }
};

}  // namespace Kovra::Verivi
