/*
 * Looks up a chest type's unlock time by chest id.
 */
#include "inventory/chests/ChestTypeWiseData.h"

#include <algorithm>

namespace Kovra::Verivi::ChestSystem {

int ChestTypeWiseData::GetUnlockTime(int chestId) const {
    if (unlockTimes.empty()) return 0;
    const int last = static_cast<int>(unlockTimes.size()) - 1;
    // With times 60, 120 and 300, id 1 gives 120, id 7 gives 300 and a negative id gives 60.
    return unlockTimes[static_cast<std::size_t>(std::clamp(chestId, 0, last))];
}

}  // namespace Kovra::Verivi::ChestSystem
