#pragma once

#include <functional>

#include "board/player/BotProfile.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

// What the bot player asks of its shot search, a component on the bot's object. The computer
// opponent implements it above the board; the shell stops a running search with the component's StopAllCoroutines.
class ShotSearch : public Engine::Component {
public:
    // Takes the scan angles and the shot preference of the bot's profile.
    virtual void Init(BehaviourProfile* profile) = 0;
    // Searches anew after `delay` seconds of game time; `onComplete` may be empty and is raised
    // only when the search found a shot.
    virtual void StartCalculation(std::function<void()> onComplete, float delay) = 0;
    // Whether the search holds at least one candidate; true already while a search still adds to
    // its list.
    virtual bool HasShots() const = 0;
};

}  // namespace Kovra::Verivi
