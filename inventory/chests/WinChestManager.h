#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi::ChestSystem {

// The chest earned by winning matches: every won match that is not a friends' match counts one
// towards the goal, and a full count opens a gold win chest at once. The count is kept with the
// saved chest state.
class WinChestManager : public Engine::Component {
public:
    static inline Engine::Ref<WinChestManager> Instance;

    // Wins needed once the first win chest has been opened.
    int goalToWin = 5;
    static constexpr int FIRST_GOAL = 2;

    // Read from the tutorial flags each time, so a record loaded or downloaded after start-up
    // gives a returning player the later goal rather than a new player's.
    int GoalToWin() const;
    void IncreaseWinProgress();
    bool CanClaim() const;
    // Opens the win chest whether or not the goal is reached, then starts the count again.
    void ClaimChest();
    void ResetProgress();

protected:
    void Awake() override;
};

}  // namespace Kovra::Verivi::ChestSystem
