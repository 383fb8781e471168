#pragma once

#include "board/player/BotAimAction.h"

namespace Kovra::Verivi {

// The bot's aim action: searches, animates and releases the bot's shot. Until the aiming routines
// are built it chooses nothing and releases nothing.
class AIStrikerAimAction : public BotAimAction {
public:
    void SetRandomShot() override {}
    void Shoot() override {}
};

}  // namespace Kovra::Verivi
