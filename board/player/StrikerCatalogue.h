#pragma once

#include <optional>

#include "inventory/records/StrikerAndPucksManager.h"

namespace Kovra::Verivi {

// The striker half of the authored equipment catalogue (inventory/strikers.json): every striker's
// stats, the ranges the stats map into, and the aim length and turn time a player has before its
// striker's stats apply.
class StrikerCatalogue {
public:
    StrikerCatalogue() = delete;

    // The shipped catalogue, or nothing (logged) when the file is missing, unreadable or breaks a
    // limit the match relies on (no striker, an empty range or default, stats off the 1..10 scale).
    static std::optional<StrikerData> LoadFromAssets();
};

}  // namespace Kovra::Verivi
