#pragma once

namespace Kovra::Verivi {

// What a pending room request wants. The private-room kinds and the room check are accepted by the
// entry operations, but nothing acts on them.
enum class CreateOrJoinRoomType {
    JOIN_RANDOM_ROOM = 0,
    REJOIN_ROOM = 1,
    CREATE_ROOM_FOR_PLAY_WITH_FRIEND = 2,
    JOIN_ROOM_FOR_PLAY_WITH_FRIEND = 3,
    CREATE_ROOM_FOR_PRIVATE_ROOM = 4,
    JOIN_ROOM_FOR_PRIVATE_ROOM = 5,
    CHECK_FOR_ROOM = 6,
};

}  // namespace Kovra::Verivi
