#pragma once

#include <cstdint>

namespace Platform::Rooms {

// The first byte of every message between a room client and the room service.
enum class WireKind : std::uint8_t {
    // Client to server.
    Hello = 1,
    JoinRandom,
    CreateRoom,
    JoinRoom,
    RejoinRoom,
    LeaveRoom,
    SetRoomProperties,
    SetPlayerProperties,
    SetRoomFlags,
    Instantiate,
    Rpc,
    AdvanceClock,

    // Server to client.
    Welcome = 64,
    Failed,          // an operation failed (no match, name taken, room full...)
    Refused,         // the sender may not do what it asked
    Joined,
    PlayerEntered,
    PlayerLeft,
    RoomPropertiesChanged,
    PlayerPropertiesChanged,
    RoomFlagsChanged,
    MasterChanged,
    Instantiated,
    RpcCall,
    LeftRoom,
};

// The codes of Failed and Refused. RoomGone keeps the value the game's rejoin reads.
enum class WireCode : std::int16_t {
    NoMatch = 1,
    NameTaken = 2,
    RoomFull = 3,
    RoomClosed = 4,
    NotAllowed = 5,
    Malformed = 6,
    RateLimited = 7,
    BadSecret = 8,
    NotInRoom = 9,
    AlreadyInRoom = 10,
    RoomGone = 32758,
};

// Which of the room flags a SetRoomFlags message carries.
enum RoomFlagBits : std::uint8_t {
    kFlagOpen = 1,
    kFlagVisible = 2,
    kFlagPlayerTtl = 4,
    kFlagEmptyRoomTtl = 8,
};

}  // namespace Platform::Rooms
