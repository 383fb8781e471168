#include "online/PunRoomProperties.h"

#include "online/PropertyInt.h"

namespace Kovra::Verivi {

PunRoomProperties::RoomAction PunRoomProperties::GetRoomAction(const Platform::Rooms::RoomProperties& properties) {
    const int value = PropertyInt(properties, ROOM_ACTION, 0);
    if (value < 0 || value > static_cast<int>(RoomAction::GENERATE_PLAYER)) return RoomAction::NONE;
    return static_cast<RoomAction>(value);
}

}  // namespace Kovra::Verivi
