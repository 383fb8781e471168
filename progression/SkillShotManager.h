#pragma once

#include "core/DataManager.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi::LuckyShot {

// The lucky-shot strikes the player holds; the state lives in the progress record.
class SkillShotManager : public Engine::Component {
public:
    static inline Engine::Ref<SkillShotManager> Instance;

    static void AddFreeStrikes(int amount) {
        auto* data = DataManager::Instance.get();
        if (data == nullptr) return;
        data->revaroPlayerData.skillShotPlayerData.numberOfFreeStrikes += amount;
        data->SavePlayerData();
    }

    // With none left the rings were all hit or never set, so the next strike starts on open rings.
    static void AddGoldenStrikes(int amount) {
        auto* data = DataManager::Instance.get();
        if (data == nullptr) return;
        auto& state = data->revaroPlayerData.skillShotPlayerData;
        if (state.numberOfGoldenStrikes <= 0) state.ResetTarget();
        state.numberOfGoldenStrikes += amount;
        data->SavePlayerData();
    }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<SkillShotManager>(this);
    }
};

}  // namespace Kovra::Verivi::LuckyShot
