#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Kovra::Verivi {

// One aiming-animation profile of the bot; the computer opponent fills it.
struct TakeAimProfile {};

// A behaviour profile of the bot, as far as the player shell hands it on.
struct BehaviourProfile {
    std::vector<TakeAimProfile> takeAimProfiles;
};

// One candidate shot of the bot's search; the shells read where the striker goes, the aim angle in
// degrees and the power from 0 to 1.
struct AIShot {
    Engine::Vector3 strikerPos;
    float angle = 0.0f;
    float power = 0.0f;
};

// Picks the bot's aiming animation from the behaviour's profiles.
struct AIAimProfileSelector {
    std::vector<TakeAimProfile> difficultyProfiles;
};

}  // namespace Kovra::Verivi
