#pragma once

#include "core/IGameManager.h"
#include "core/NeighbourCalls.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi::ChestSystem {

// Progress towards the chest won by winning matches.
class WinChestManager : public Engine::Component {
public:
    static inline Engine::Ref<WinChestManager> Instance;

    int winChestProgress = 0;
    int winChestGoal = 0;

    // A friends' match does not count. The progress is kept with the chest state once the chest
    // system saves it.
    void IncreaseWinProgress() {
        const IGameManager* game = IGameManager::Instance.get();
        if (game != nullptr && game->matchMode == MatchMode::FRIENDLY_MATCH) return;
        NeighbourCalls::Note("WinChestManager.IncreaseWinProgress");
        winChestProgress++;
    }

    bool CanClaim() const { return winChestGoal > 0 && winChestProgress >= winChestGoal; }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<WinChestManager>(this);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
