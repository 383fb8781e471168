#pragma once

#include "core/NeighbourCalls.h"

namespace Kovra::Verivi {

// The Zor Azodir minigame's saved state ("HotPlatesData"); the state comes with the minigame.
class HotPlateManager {
public:
    HotPlateManager() = delete;

    static void LoadData() { NeighbourCalls::Note("HotPlateManager.LoadData"); }
};

}  // namespace Kovra::Verivi
