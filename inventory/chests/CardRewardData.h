#pragma once

#include <vector>

#include "core/RewardType.h"
#include "core/net/RemoteConfigRecords.h"

namespace Kovra::Verivi::ChestSystem {

// The item cards of a chest row: how many cards, the kind at each card position, and how many
// pieces all cards hold together.
class CardRewardData {
public:
    Range cardsAmount;
    std::vector<RewardType> rewardCardTypes;
    Range noOfPieces;

    template <class V>
    void Reflect(V& v) {
        v("cardsAmount", cardsAmount);
        v("rewardCardTypes", rewardCardTypes);
        v("noOfPieces", noOfPieces);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
