#pragma once

#include <vector>

#include "ai/AIBehaviour.h"
#include "ai/search/AIShot.h"
#include "board/player/StrikerAimAction.h"

namespace Kovra::Verivi {

// Picks the bot's aiming animation from the behaviour's profiles.
struct AIAimProfileSelector {
    std::vector<TakeAimProfile> difficultyProfiles;
};

// The bot's aim action: searches, animates and releases the bot's shot.
class AIStrikerAimAction : public StrikerAimAction {
public:
    AIAimProfileSelector aiAimProfileSelector;
    AIShot aiShot;
    // Chooses the shot to play among the search's candidates and stores it as `aiShot`.
    virtual void SetRandomShot() {}
    // Releases `aiShot` at once with its power.
    virtual void Shoot() {}
};

}  // namespace Kovra::Verivi
