/*
 * Reads the load state through the shared enum reader, passing the highest enumerator and NONE as
 * fallback.
 */
#include "online/PunPlayerProperties.h"

#include "online/PropertyInt.h"

namespace Kovra::Verivi {

PunPlayerProperties::PlayerState PunPlayerProperties::GetPlayerState(const Platform::Rooms::RoomProperties& properties) {
    return PropertyEnum(properties, PLAYER_STATE, PlayerState::IN_GAMEPLAY_SCENE, PlayerState::NONE);
}

}  // namespace Kovra::Verivi
