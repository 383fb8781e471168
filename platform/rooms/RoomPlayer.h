#pragma once

#include <string>

#include "platform/rooms/wire/RoomValue.h"

namespace Platform::Rooms {

// A member of the current room as this client knows it.
struct RoomPlayer {
    int actorNumber = 0;
    std::string nickname;
    bool isLocal = false;
    bool isInactive = false;  // left or dropped, seat kept for the player time-to-live
    RoomProperties customProperties;
};

}  // namespace Platform::Rooms
