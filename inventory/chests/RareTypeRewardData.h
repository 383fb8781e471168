#pragma once

#include "inventory/records/RarityType.h"

namespace Kovra::Verivi::ChestSystem {

// One guaranteed card: an item of this rarity holding `amount` pieces.
class RareTypeRewardData {
public:
    RarityType rarityType = RarityType::STANDARD;
    int amount = 0;

    template <class V>
    void Reflect(V& v) {
        v("rarityType", rarityType);
        v("amount", amount);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
