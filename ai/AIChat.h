#pragma once

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// The bot's chat; a component on the computer player's object.
class AIChat : public Engine::Component {
public:
    bool CanSendMessage = true;
    virtual void CheckForPendingMessages() {}
};

}  // namespace Kovra::Verivi
