#pragma once

#include <functional>

#include "board/player/BotChat.h"
#include "board/player/BotShotSearch.h"

namespace Kovra::Verivi {

// The bot's shot search, spread over several frames; a component on the computer player's object.
// Until the search is built it finds nothing.
class AimBot : public BotShotSearch {
public:
    void Init(BehaviourProfile* profile) override { (void)profile; }
    void StartCalculation(std::function<void()> onComplete, float delay) override {
        (void)onComplete;
        (void)delay;
    }
};

// The bot's chat; a component on the computer player's object. Until the chat is built it has
// nothing to send.
class AIChat : public BotChat {
public:
    void CheckForPendingMessages() override {}
};

}  // namespace Kovra::Verivi
