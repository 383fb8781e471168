/*
 * Sorts both catalogue lists from STANDARD up to EPIC and by ascending id within a rarity.
 */
#include "inventory/records/StrikerData.h"

#include <algorithm>

namespace Kovra::Verivi {

namespace {

template <class Info>
void ByRarityThenId(std::vector<Info>& infos) {
    // Sorting moves the entries, so pointers from an earlier Find may then show another item.
    std::stable_sort(infos.begin(), infos.end(), [](const Info& a, const Info& b) {
        if (a.rarityType != b.rarityType) return static_cast<int>(a.rarityType) < static_cast<int>(b.rarityType);
        return a.itemId < b.itemId;
    });
}

}  // namespace

void StrikerData::SortByRarity() { ByRarityThenId(strikerInfos); }

void PucksData::SortByRarity() { ByRarityThenId(puckInfos); }

}  // namespace Kovra::Verivi
