#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"

namespace Kovra::Verivi {

// One aiming-animation profile of the bot; the computer opponent fills it.
struct TakeAimProfile {};

// A behaviour profile of the bot, as far as the player shell hands it on and the shot search
// reads it.
struct BehaviourProfile {
    int angleForShotScanning = 0;                 // the search's fan half-width, degrees
    int angleForShotScanningForFollowPocket = 0;  // the widest a following puck may stand off, degrees
    Engine::AnimationCurve shotSelectionAngleCurve;  // preference by cut angle, read on 0..1
    std::vector<TakeAimProfile> takeAimProfiles;
};

// Picks the bot's aiming animation from the behaviour's profiles.
struct AIAimProfileSelector {
    std::vector<TakeAimProfile> difficultyProfiles;
};

}  // namespace Kovra::Verivi
