#pragma once

#include <string>
#include <vector>

#include "inventory/chests/ChestTables.h"

namespace Kovra::Verivi::ChestSystem {

// The limits the chest draw relies on and does not guard: every chest type a kind of chest uses has
// a row at every room it is opened for, in its snapshot, item and advert-card tables; a row names a
// card kind for every card and no more guaranteed cards than its fewest cards; every card kind
// offers as many distinct items as a chest can hold ordinary cards of it; and the pieces leave at
// least one for each ordinary card. The game's loader and the import tool both run it.
class ChestTableValidator {
public:
    ChestTableValidator() = delete;

    // One line per fault; empty when the tables keep every limit.
    static std::vector<std::string> Check(const ChestTables& tables, int roomsInUse);
};

}  // namespace Kovra::Verivi::ChestSystem
