/*
 * Looks players up by actor number with a linear scan, giving null when no cached player has it.
 */
#include "platform/rooms/RoomState.h"

namespace Platform::Rooms {

const RoomPlayer* RoomState::Player(int actor) const {
    for (const RoomPlayer& player : players) {
        if (player.actorNumber == actor) return &player;
    }
    return nullptr;
}

RoomPlayer* RoomState::Player(int actor) {
    // Casting const away is legal because this overload runs only on a non-const RoomState.
    return const_cast<RoomPlayer*>(static_cast<const RoomState*>(this)->Player(actor));
}

}  // namespace Platform::Rooms
