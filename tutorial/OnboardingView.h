#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The first-run onboarding overlay; while it shows, no level-up screen opens.
class OnboardingView : public Engine::Component {
public:
    static inline Engine::Ref<OnboardingView> Instance;

    bool IsShown() const { return isActiveAndEnabled(); }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<OnboardingView>(this);
    }
};

}  // namespace Kovra::Verivi
