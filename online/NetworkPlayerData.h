#pragma once

#include "core/PlayerProfile.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

class BasePlayer;

// One player of a realtime room as this phone knows it.
struct NetworkPlayerData {
    // The player's actor number in the room.
    int networkID = 0;
    bool isConnected = true;
    bool isLocal = false;
    // A seat of team play; never in a two-player room.
    bool isBot = false;
    PlayerProfile playerProfile;
    // Its networked player object on this phone, once that exists there.
    Engine::Ref<BasePlayer> onlinePlayer;
};

}  // namespace Kovra::Verivi
