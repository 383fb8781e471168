#pragma once

#include "platform/rooms/wire/RoomValue.h"

namespace Kovra::Verivi {

// The room property the room's master writes to move both phones through the match load.
class PunRoomProperties {
public:
    static constexpr const char* ROOM_ACTION = "ra";
    // Named by the protocol; no room ever carries it.
    static constexpr const char* ROOM_CHECK = "rc";

    enum class RoomAction { NONE = 0, LOAD_GAMEPLAY_SCENE = 1, GENERATE_PLAYER = 2 };

    // "ra" of the set; NONE when the set lacks it or holds something other than a whole number.
    static RoomAction GetRoomAction(const Platform::Rooms::RoomProperties& properties);
};

}  // namespace Kovra::Verivi
