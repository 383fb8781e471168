#pragma once

#include <string>

namespace Platform::Rooms {

// A networked object's view: the same id on every phone of the room.
struct RoomView {
    int viewId = 0;
    int ownerActor = 0;  // 0 for a scene view, which every phone has from the start
    std::string resource;
    bool isMine = false;
};

}  // namespace Platform::Rooms
