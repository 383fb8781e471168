#pragma once

#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace Kovra::Verivi {

// One aiming animation of the bot; the computer opponent defines them. Held shared: one authored
// asset serves every bot that lists it.
class TakeAimProfile;

// How hard a shot looks to the bot, which decides how hesitantly it aims.
enum class DifficultyOfShot { EASY = 0, MEDIUM = 1, HARD = 2, DEFAULT = 3 };

// The aiming animations the bot draws from for one grade of shot.
struct DifficultyProfile {
    DifficultyOfShot difficultyOfShot = DifficultyOfShot::DEFAULT;
    std::vector<std::shared_ptr<TakeAimProfile>> takeAimProfiles;
};

// A behaviour profile of the bot, as far as the player shell hands it on and the shot search
// reads it.
struct BehaviourProfile {
    int angleForShotScanning = 0;                 // the search's fan half-width, degrees
    int angleForShotScanningForFollowPocket = 0;  // the widest a following puck may stand off, degrees
    Engine::AnimationCurve shotSelectionAngleCurve;  // preference by cut angle, read on 0..1
    std::vector<DifficultyProfile> takeAimProfiles;
};

}  // namespace Kovra::Verivi
