#pragma once

#include "core/DataManager.h"
#include "core/NeighbourCalls.h"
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

    // The lucky-shot state is read from the loaded progress record.
    static void OnPlayerDataAquired() { NeighbourCalls::Note("SkillShotManager.OnPlayerDataAquired"); }
    // The challenge that opens by itself comes with the lucky-shot challenge; until then it never does.
    static bool CanLaunchLuckyStrike() { return false; }
    static void StartSkillShotChallenge() { NeighbourCalls::Note("SkillShotManager.StartSkillShotChallenge"); }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<SkillShotManager>(this);
    }
};

}  // namespace Kovra::Verivi::LuckyShot
