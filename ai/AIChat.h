#pragma once

#include "board/player/BotChat.h"

namespace Kovra::Verivi {

// The bot's chat; a component on the computer player's object. Until the chat is built it has
// nothing to send.
class AIChat : public BotChat {
public:
    void CheckForPendingMessages() override {}
};

}  // namespace Kovra::Verivi
