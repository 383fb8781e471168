#pragma once

#include <string>
#include <utility>
#include <vector>

#include "inventory/records/RarityType.h"
#include "inventory/records/StrikerStats.h"

namespace Kovra::Verivi {

// What a striker and a puck set of the catalogue share.
struct BaseItemInfo {
    std::string name;
    RarityType rarityType = RarityType::STANDARD;
    // At once the catalogue key, the index of the item's sprite and the id the profile stores as
    // the equipped item.
    int itemId = 0;
    bool canUnlockByGem = false;

    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("rarityType", rarityType);
        v("itemId", itemId);
        v("canUnlockByGem", canUnlockByGem);
    }
};

struct StrikerInfo : BaseItemInfo {
    StrikerInfo() = default;
    StrikerInfo(int id, RarityType rarity, StrikerStats initial, StrikerStats final)
        : BaseItemInfo{"", rarity, id, false}, initialStats(std::move(initial)), finalStats(std::move(final)) {}

    int strikerBasePrice = 0;
    int strikerUpgradeIncreasePrice = 0;
    StrikerStats initialStats{};
    StrikerStats finalStats{};
    int numberOfRequiredCardsToUnlockStriker = 0;
    int numberOfRequiredCardsToUpgradeStriker = 0;

    template <class V>
    void Reflect(V& v) {
        BaseItemInfo::Reflect(v);
        v("strikerBasePrice", strikerBasePrice);
        v("strikerUpgradeIncreasePrice", strikerUpgradeIncreasePrice);
        v("initialStats", initialStats);
        v("finalStats", finalStats);
        v("numberOfRequiredCardsToUnlockStriker", numberOfRequiredCardsToUnlockStriker);
        v("numberOfRequiredCardsToUpgradeStriker", numberOfRequiredCardsToUpgradeStriker);
    }

    // The coin price of going from `currentLevel` to the next level.
    int GetUpgradePrice(int currentLevel) const {
        return strikerBasePrice + strikerUpgradeIncreasePrice * (currentLevel - 1);
    }

    // The initial stats raised once per level above 1 by the raise rule, up to the final stats.
    StrikerStats StatsAtLevel(int level) const {
        StrikerStats stats = initialStats;
        for (int l = 1; l < level; ++l) {
            StateValue* lowest = stats.GetMinimumValuedState(finalStats.stateValues);
            if (lowest == nullptr) break;
            ++lowest->value;
        }
        return stats;
    }

    // How many times the stats can be raised; the highest level is one more.
    int RaiseCount() const {
        int raises = 0;
        for (std::size_t i = 0; i < initialStats.stateValues.size() && i < finalStats.stateValues.size(); ++i) {
            const int gap = finalStats.stateValues[i].value - initialStats.stateValues[i].value;
            if (gap > 0) raises += gap;
        }
        return raises;
    }
    int MaxLevel() const { return RaiseCount() + 1; }

    // Higher rarity first in a sort: 1 when a is rarer, -1 when b is, 0 on equal rarity.
    static int ComparisionFunction(const BaseItemInfo& a, const BaseItemInfo& b) {
        if (a.rarityType == b.rarityType) return 0;
        return static_cast<int>(a.rarityType) > static_cast<int>(b.rarityType) ? 1 : -1;
    }
};

struct PuckInfo : BaseItemInfo {
    PuckInfo() = default;
    PuckInfo(int id, RarityType rarity) : BaseItemInfo{"", rarity, id, false} {}

    int numberOfCardsRequiredToUnlockPuck = 0;

    template <class V>
    void Reflect(V& v) {
        BaseItemInfo::Reflect(v);
        v("numberOfCardsRequiredToUnlockPuck", numberOfCardsRequiredToUnlockPuck);
    }
};

}  // namespace Kovra::Verivi
