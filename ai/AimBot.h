#pragma once

#include <functional>
#include <vector>

#include "ai/AIBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// One candidate shot of the bot's search.
struct AIShot {
    Engine::Vector3 strikerPosition;
    float angle = 0.0f;
    float power = 0.0f;
};

// The bot's shot search, spread over several frames; a component on the computer player's object.
class AimBot : public Engine::Component {
public:
    std::vector<AIShot> aiShots;
    virtual void Init(BehaviourProfile* profile) { (void)profile; }
    // Searches anew after `delay` seconds; `onComplete` may be empty.
    virtual void StartCalculation(std::function<void()> onComplete, float delay) {
        (void)onComplete;
        (void)delay;
    }
};

// The bot's chat; a component on the computer player's object.
class AIChat : public Engine::Component {
public:
    bool CanSendMessage = true;
    virtual void CheckForPendingMessages() {}
};

}  // namespace Kovra::Verivi
