/*
 * Searches the shared room table from front to back by id or name. Results point into the table
 * itself, so edits through them change it, and they last only while its vector keeps its storage.
 */
#include "core/RoomManager.h"

#include <algorithm>

namespace Kovra::Verivi {

void RoomManager::Awake() { Instance = Engine::Ref<RoomManager>(this); }

RoomModel* RoomManager::GetRoomModel(int id) const {
    if (!roomData) return nullptr;
    auto& rooms = roomData->rooms;
    const auto it = std::find_if(rooms.begin(), rooms.end(), [&](const RoomModel& r) { return r.roomId == id; });
    return it == rooms.end() ? nullptr : &*it;
}

RoomModel* RoomManager::GetRoomModel(std::string_view roomName) const {
    if (!roomData) return nullptr;
    auto& rooms = roomData->rooms;
    const auto it = std::find_if(rooms.begin(), rooms.end(), [&](const RoomModel& r) { return r.roomName == roomName; });
    return it == rooms.end() ? nullptr : &*it;
}

}  // namespace Kovra::Verivi
