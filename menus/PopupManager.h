#pragma once

#include <deque>
#include <functional>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "menus/view/BaseView.h"
#include "menus/PopupSingleButton.h"

namespace Kovra::Verivi {

// The home popup queue and the shared message box. Queued entries wait for the home root view's
// refresh; then each entry's action runs and the queue waits while that entry's view is shown.
class PopupManager : public Engine::Component {
public:
    static inline Engine::Ref<PopupManager> Instance;
    // The queue's pace: the wait after a home refresh, and after each entry's action.
    static constexpr float kDrainDelaySeconds = 0.5f;
    static constexpr float kEntryGapSeconds = 0.1f;

    Engine::Ref<PopupSingleButton> popupSingleButton;

    void AddPopup(std::function<void()> action, Engine::Ref<BaseView> view);
    // The home root view refreshed: the queue runs, unless the robot guide or the onboarding shows.
    void DrainQueue();
    std::size_t QueuedCount() const { return queue_.size(); }
    bool IsDraining() const { return draining_.IsRunning(); }

    // The manager with its message box.
    static PopupManager* Create();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::function<void()> action;
        Engine::Ref<BaseView> view;
    };
    Engine::Routine Drain();

    std::deque<Entry> queue_;
    Engine::RoutineHandle draining_;
};

}  // namespace Kovra::Verivi
