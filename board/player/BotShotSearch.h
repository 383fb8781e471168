#pragma once

#include <functional>
#include <vector>

#include "board/player/BotProfile.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// What the computer player's shell asks of the bot's shot search, a component on the computer
// player's object: the search is the computer opponent's own and implements this.
class BotShotSearch : public Engine::Component {
public:
    // The candidates of the last search, best first; empty until the search has produced one.
    std::vector<AIShot> aiShots;

    // Takes the behaviour's scanning settings for the coming searches.
    virtual void Init(BehaviourProfile* profile) = 0;
    // Searches anew after `delay` seconds; `onComplete` may be empty.
    virtual void StartCalculation(std::function<void()> onComplete, float delay) = 0;
};

}  // namespace Kovra::Verivi
