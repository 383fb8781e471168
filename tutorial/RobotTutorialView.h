#pragma once

#include <functional>

#include "core/NeighbourCalls.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The robot guide. Its dialogue comes with the tutorial; until then the introduction ends as soon
// as it starts and the guide is never on screen.
class RobotTutorialView : public Engine::Component {
public:
    static inline Engine::Ref<RobotTutorialView> Instance;

    bool IsShown() const { return false; }

    void Intro(std::function<void()> onDone) {
        NeighbourCalls::Note("RobotTutorialView.Intro");
        if (onDone) onDone();
    }
    void Outro() { NeighbourCalls::Note("RobotTutorialView.Outro"); }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<RobotTutorialView>(this);
    }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = {};
    }
};

}  // namespace Kovra::Verivi
