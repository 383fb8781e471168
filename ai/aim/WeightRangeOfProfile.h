#pragma once

#include "board/player/BotProfile.h"
#include "engine/math/Vector2.h"

namespace Kovra::Verivi {

// The grade given to a difficulty weight between x and y, both ends included.
struct WeightRangeOfProfile {
    DifficultyOfShot difficultyOfShot = DifficultyOfShot::DEFAULT;
    Engine::Vector2 weightRange;
};

}  // namespace Kovra::Verivi
