#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The robot guide of the first match: plays its in-match dialogue over the highlighted objects and
// runs the completion action when the dialogue is over.
class RobotTutorialView : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> highlighted;
    bool isPlaying = false;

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

private:
    std::function<void()> onComplete_;
};

}  // namespace Kovra::Verivi
