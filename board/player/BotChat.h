#pragma once

#include "engine/object/Component.h"
#include "engine/object/HubEvent.h"

namespace Kovra::Verivi {

// One event the bots' chat listens to: no arguments, no result.
using AIChatDelegate = Engine::HubEvent<>;

// What the board and the computer player's shell ask of the bot's chat, a component on the
// computer player's object that the computer opponent's chat implements: whether the bot may talk
// now (never while it is shooting), the message that waited meanwhile, and the match events every
// bot's chat hears. The events are raised only in matches that look online and only when a bot
// listens; the shot record raises five of them, the match chat the sixth.
class BotChat : public Engine::Component {
public:
    static inline AIChatDelegate onOpponentPuckPocket;
    static inline AIChatDelegate onOpponentMyPuckPocket;
    static inline AIChatDelegate onOpponentMessage;
    static inline AIChatDelegate onOpponentStrikerFoul;
    static inline AIChatDelegate onMyPuckPocket;
    static inline AIChatDelegate onMyStrikerFoul;

    // A person's shot dropped a coin of the person's colour, one of the other colour, the striker.
    static void RaiseOnOpponentPuckPocket() { Raise(onOpponentPuckPocket); }
    static void RaiseOnOpponentMyPuckPocket() { Raise(onOpponentMyPuckPocket); }
    static void RaiseOnOpponentStrikerFoul() { Raise(onOpponentStrikerFoul); }
    // The person sent a quick-chat message or an emoji.
    static void RaiseOnOpponentMessage() { Raise(onOpponentMessage); }
    // A bot's shot dropped a coin of the bot's colour, the striker.
    static void RaiseOnMyPuckPocket() { Raise(onMyPuckPocket); }
    static void RaiseOnMyStrikerFoul() { Raise(onMyStrikerFoul); }

    virtual bool CanSendMessage() const = 0;
    virtual void CanSendMessage(bool value) = 0;
    // Sends a message that waited while the bot was shooting.
    virtual void CheckForPendingMessages() = 0;

private:
    static void Raise(AIChatDelegate& event);
};

}  // namespace Kovra::Verivi
