#pragma once

#include "board/player/BotChat.h"
#include "board/player/ExactCloneable.h"

namespace Kovra::Verivi {

// The bot's chat; a component on the computer player's object. Until the chat is built it has
// nothing to send; it already keeps quiet while the bot shoots.
class AIChat : public ExactCloneable<AIChat, BotChat> {
public:
    void OnAITurnExecutionStart() { CanSendMessage = false; }
    void CheckForPendingMessages() override {}
};

}  // namespace Kovra::Verivi
