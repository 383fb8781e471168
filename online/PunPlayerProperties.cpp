#include "online/PunPlayerProperties.h"

#include "online/PropertyInt.h"

namespace Kovra::Verivi {

PunPlayerProperties::PlayerState PunPlayerProperties::GetPlayerState(const Platform::Rooms::RoomProperties& properties) {
    const int value = PropertyInt(properties, PLAYER_STATE, 0);
    if (value < 0 || value > static_cast<int>(PlayerState::IN_GAMEPLAY_SCENE)) return PlayerState::NONE;
    return static_cast<PlayerState>(value);
}

}  // namespace Kovra::Verivi
