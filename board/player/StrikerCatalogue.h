#pragma once

#include <optional>

#include "inventory/records/StrikerAndPucksManager.h"

namespace Kovra::Verivi {

// The authored striker catalogue (tables/strikers.json): every striker's stats, the ranges the
// stats map into, and the aim length and turn time a player has before its striker's stats apply.
class StrikerCatalogue {
public:
    StrikerCatalogue() = delete;

    // The shipped catalogue, or nothing (logged) when the file is missing, unreadable, lists no
    // striker, or has a range or default that would make a turn or an aim line empty.
    static std::optional<StrikerData> LoadFromAssets();
};

}  // namespace Kovra::Verivi
