#pragma once

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// What the computer player's shell asks of the bot's chat, a component on the computer player's
// object: the computer opponent's chat implements it.
class BotChat : public Engine::Component {
public:
    // The bot may talk; it never does while it is shooting.
    bool CanSendMessage = true;
    // Sends a message that waited while the bot was shooting.
    virtual void CheckForPendingMessages() = 0;
};

}  // namespace Kovra::Verivi
