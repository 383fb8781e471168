#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The cricket rules overlay of the match scene. Until the tutorial gives it its pages, playing it
// shows its object and waits for the player to dismiss it.
class TutorialHandler : public Engine::Component {
public:
    static inline Engine::Ref<TutorialHandler> Instance;

    // Shows the overlay before the first cricket match; `onComplete` runs once it is dismissed.
    virtual void StartTutorialAnimation(std::function<void()> onComplete) {
        onComplete_ = std::move(onComplete);
        gameObject()->SetActive(true);
    }
    // Reopens the overlay at its bowling step; `onComplete` runs once it is dismissed.
    virtual void ContinueTutorialFromStep5(std::function<void()> onComplete) {
        onComplete_ = std::move(onComplete);
        gameObject()->SetActive(true);
    }
    // The first innings' score and the target that the overlay shows.
    std::string finalScore;
    int target = 0;
    virtual void SetScoreAndTarget(const std::string& score, int targetRuns) {
        finalScore = score;
        target = targetRuns;
    }
    // The player closed the overlay.
    void Dismiss() {
        gameObject()->SetActive(false);
        if (auto done = std::exchange(onComplete_, {})) done();
    }

protected:
    void Awake() override { Instance = Engine::Ref<TutorialHandler>(this); }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = {};
    }

private:
    std::function<void()> onComplete_;
};

}  // namespace Kovra::Verivi
