#pragma once

namespace Kovra::Verivi {

// The kinds of player a match seats; each has one template in the player manager.
enum class PlayerType {
    NONE = 0,
    OFFLINE = 1,
    AI = 2,
    ONLINE = 3,
    ONLINE_NETWORK = 4,
    CHALLANGE_MODE = 5,
    LEVEL_MODE = 6,
    ONLINE_BOT = 7,
};

}  // namespace Kovra::Verivi
