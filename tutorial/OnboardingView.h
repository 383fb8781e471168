#pragma once

#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/NeighbourCalls.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The first-run onboarding overlay; while it shows, no level-up screen opens.
class OnboardingView : public Engine::Component {
public:
    static inline Engine::Ref<OnboardingView> Instance;

    bool IsShown() const { return isActiveAndEnabled(); }

    // With the forced first match on, the first game starts here; the pointer on the first
    // variant's mode button comes with the onboarding's look.
    void ShowGameModeTutorial() {
        NeighbourCalls::Note("OnboardingView.ShowGameModeTutorial");
        const DataManager* data = DataManager::Instance.get();
        IGameManager* game = IGameManager::Instance.get();
        if (data != nullptr && game != nullptr && data->forceFirstMatch) game->isFirstGame = true;
    }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<OnboardingView>(this);
    }
};

}  // namespace Kovra::Verivi
