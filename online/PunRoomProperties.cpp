/*
 * Reads the master's action through the shared enum reader, passing the highest enumerator and
 * NONE as fallback.
 */
#include "online/PunRoomProperties.h"

#include "online/PropertyInt.h"

namespace Kovra::Verivi {

PunRoomProperties::RoomAction PunRoomProperties::GetRoomAction(const Platform::Rooms::RoomProperties& properties) {
    return PropertyEnum(properties, ROOM_ACTION, RoomAction::GENERATE_PLAYER, RoomAction::NONE);
}

}  // namespace Kovra::Verivi
