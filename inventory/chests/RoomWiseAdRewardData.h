#pragma once

#include <vector>

#include "inventory/chests/CommonRewardData.h"

namespace Kovra::Verivi::ChestSystem {

// The weighted choices of one room's advert card.
class RoomWiseAdRewardData {
public:
    std::vector<CommonRewardData> commonRewardData;

    template <class V>
    void Reflect(V& v) {
        v("commonRewardData", commonRewardData);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
