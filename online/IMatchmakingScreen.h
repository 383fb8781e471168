#pragma once

#include <string>

#include "engine/object/Binding.h"

namespace Kovra::Verivi {

// What the room layer tells the matchmaking screen while it searches. The screen implements it
// and binds itself here while it is shown.
class IMatchmakingScreen {
public:
    virtual ~IMatchmakingScreen() = default;
    // The wait for an opponent, in whole seconds, as the player is told it.
    virtual void ShowEstimatedTime(int seconds) = 0;
    // The friend room's code, for the player to share.
    virtual void SetRoomName(const std::string& roomName) = 0;

    static inline Engine::Binding<IMatchmakingScreen> Instance;
};

}  // namespace Kovra::Verivi
