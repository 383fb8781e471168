#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi::ChestSystem {

// Progress towards the chest won by winning matches.
class WinChestManager : public Engine::Component {
public:
    static inline Engine::Ref<WinChestManager> Instance;

    int winChestProgress = 0;
    int winChestGoal = 0;

    bool CanClaim() const { return winChestGoal > 0 && winChestProgress >= winChestGoal; }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<WinChestManager>(this);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
