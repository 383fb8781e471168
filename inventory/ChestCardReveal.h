#pragma once

#include "core/NeighbourCalls.h"

namespace Kovra::Verivi::ChestSystem {

// The card reveal of a claimed chest (its cards turned over one by one); the reveal's views come
// with the chest system.
class ChestCardReveal {
public:
    ChestCardReveal() = delete;

    // Puts the reveal back to its closed state, so the next chest starts from its first card.
    static void Reset() { NeighbourCalls::Note("ChestCardReveal.Reset"); }
};

}  // namespace Kovra::Verivi::ChestSystem
