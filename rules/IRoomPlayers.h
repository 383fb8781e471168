#pragma once

#include "engine/object/Binding.h"

namespace Kovra::Verivi {

class BasePlayer;

// What the game modes ask of the realtime room: which player object is this phone's. The room's
// network manager implements it and binds itself here while it lives.
class IRoomPlayers {
public:
    virtual ~IRoomPlayers() = default;
    // The networked player object of this phone; null when there is none.
    virtual BasePlayer* GetLocalPlayer() const = 0;

    static inline Engine::Binding<IRoomPlayers> Instance;
};

}  // namespace Kovra::Verivi
