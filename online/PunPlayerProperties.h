#pragma once

#include "platform/rooms/wire/RoomValue.h"

namespace Kovra::Verivi {

// The player properties each phone publishes about itself: its load state and its profile.
class PunPlayerProperties {
public:
    static constexpr const char* PLAYER_STATE = "ps";
    static constexpr const char* PLAYER_PROFILE_DATA = "ppd";

    enum class PlayerState { NONE = 0, READY_TO_LOAD_GAMEPLAY_SCENE = 1, IN_GAMEPLAY_SCENE = 2 };

    // "ps" of the set; NONE when the set lacks it or holds something other than a known state.
    static PlayerState GetPlayerState(const Platform::Rooms::RoomProperties& properties);
};

}  // namespace Kovra::Verivi
