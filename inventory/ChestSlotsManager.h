#pragma once

#include "core/NeighbourCalls.h"

namespace Kovra::Verivi::ChestSystem {

// The four chest slots of the home page; the slots and their chests come with the chest system.
class ChestSlotsManager {
public:
    ChestSlotsManager() = delete;

    static void Init() { NeighbourCalls::Note("ChestSlotsManager.Init"); }
};

}  // namespace Kovra::Verivi::ChestSystem
