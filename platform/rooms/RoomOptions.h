#pragma once

#include <string>
#include <vector>

#include "platform/rooms/wire/RoomValue.h"

namespace Platform::Rooms {

// How a new room is set up.
struct RoomOptions {
    bool isVisible = true;
    bool isOpen = true;
    int maxPlayers = 2;
    RoomProperties customRoomProperties;
    std::vector<std::string> customRoomPropertiesForLobby;
};

// Where the room service is. One service serves every region, so a fixed region is only recorded.
struct RoomServiceSettings {
    std::string host = "127.0.0.1";
    int port = 7351;
    std::string fixedRegion;
};

}  // namespace Platform::Rooms
