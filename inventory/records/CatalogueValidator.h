#pragma once

#include <string>
#include <vector>

#include "inventory/records/StrikerData.h"

namespace Kovra::Verivi {

// The limits the catalogue's readers rely on. Each check gives one line per fault found; none
// means the table is usable.
class CatalogueValidator {
public:
    CatalogueValidator() = delete;

    // Ids that are 0..n-1 (they index the sprite lists), three stats in the order POWER,
    // AIM_LENGTH, TIME_OF_SHOT on the 1..10 scale with every final stat at least the initial one
    // and one raise at least, prices and card counts that are not negative, an upgrade that costs
    // cards, ranges and defaults that keep a turn and an aim line from being empty.
    static std::vector<std::string> CheckStrikers(const StrikerData& data);
    static std::vector<std::string> CheckPucks(const PucksData& data);
    // One gem price per rarity, none negative.
    static std::vector<std::string> CheckUnlockCosts(const std::vector<int>& costs);
};

}  // namespace Kovra::Verivi
