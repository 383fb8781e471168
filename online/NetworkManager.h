#pragma once

#include "core/NeighbourCalls.h"

namespace Kovra::Verivi {

// The room players of a realtime match; the list comes with online play.
class NetworkManager {
public:
    NetworkManager() = delete;

    // Empties the list of room players.
    static void PerformReset() { NeighbourCalls::Note("NetworkManager.PerformReset"); }
};

}  // namespace Kovra::Verivi
