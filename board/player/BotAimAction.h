#pragma once

#include "board/player/AIShot.h"
#include "board/player/BotProfile.h"
#include "board/player/StrikerAimAction.h"

#include <vector>

namespace Kovra::Verivi {

// What the computer player's shell asks of the bot's aim action: the computer opponent's aim
// action implements it on the same input actions a person uses.
class BotAimAction : public StrikerAimAction {
public:
    AIShot aiShot;

    // Hands the bot's aim the animations of its behaviour profile, grade by grade.
    virtual void SetDifficultyProfiles(const std::vector<DifficultyProfile>& profiles) = 0;

    // Chooses the shot to play among the search's candidates and stores it as `aiShot`.
    virtual void SetRandomShot() = 0;
    // Releases `aiShot` at once with its power.
    virtual void Shoot() = 0;
};

}  // namespace Kovra::Verivi
