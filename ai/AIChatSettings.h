#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace Kovra::Verivi {

class AIAssetReader;
class AIChat;

// What every bot's chat is given from the computer player's authored values (the "chat" object of
// assets/ai/bot.json): its delay range, and per kind of event a chance in percent and the
// quick-chat message ids it answers with.
struct AIChatSettings {
    struct Reply {
        float possibility = 0.0f;
        std::vector<int> messages;
    };

    Engine::Vector2 waitRange{1.0f, 3.0f};
    Reply opponentPuckPocket;
    Reply opponentMyPuckPocket;
    Reply opponentFoulPocket;
    Reply opponentMessage;
    Reply myFoulPocket;
    Reply myPuckPocket;

    static AIChatSettings Read(const AIAssetReader& reader);
    void ApplyTo(AIChat& chat) const;
};

}  // namespace Kovra::Verivi
