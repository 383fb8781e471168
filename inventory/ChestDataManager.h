#pragma once

#include <string>

#include "core/NeighbourCalls.h"

namespace Kovra::Verivi::ChestSystem {

// The chests won in rooms, queued until the home page turns them into slot chests.
class ChestDataManager {
public:
    ChestDataManager() = delete;

    static void AddRoomId(int roomId) { NeighbourCalls::Note("ChestDataManager.AddRoomId " + std::to_string(roomId)); }
};

}  // namespace Kovra::Verivi::ChestSystem
