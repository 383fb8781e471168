#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/NeighbourCalls.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The robot guide: its introduction and closing words on the home screen, and its in-match
// dialogue of the first match over the highlighted objects. Its home dialogue comes with the
// tutorial; until then the introduction ends as soon as it starts and the guide is never on screen
// there.
class RobotTutorialView : public Engine::Component {
public:
    static inline Engine::Ref<RobotTutorialView> Instance;

    std::vector<Engine::Ref<Engine::GameObject>> highlighted;
    bool isPlaying = false;

    bool IsShown() const { return false; }

    void Intro(std::function<void()> onDone) {
        NeighbourCalls::Note("RobotTutorialView.Intro");
        if (onDone) onDone();
    }
    void Outro() { NeighbourCalls::Note("RobotTutorialView.Outro"); }

    virtual void InGame(const std::vector<Engine::Ref<Engine::GameObject>>& objects, std::function<void()> onComplete) {
        highlighted = objects;
        onComplete_ = std::move(onComplete);
        isPlaying = true;
    }
    // The last line of the dialogue was dismissed.
    void FinishDialogue() {
        isPlaying = false;
        auto done = std::move(onComplete_);
        onComplete_ = nullptr;
        if (done) done();
    }

protected:
    void Awake() override {
        if (!Instance) Instance = Engine::Ref<RobotTutorialView>(this);
    }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = {};
    }

private:
    std::function<void()> onComplete_;
};

}  // namespace Kovra::Verivi
