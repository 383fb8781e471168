/*
 * Plays queued popups one after another in the order they were added. DrainQueue starts a single
 * routine, which takes an entry, runs its action and waits until the entry's view is hidden or
 * gone before taking the next.
 */
#include "menus/PopupManager.h"

#include <utility>

#include "board/views/RobotTutorialView.h"
#include "engine/routine/Waits.h"
#include "tutorial/OnboardingView.h"

namespace Kovra::Verivi {

PopupManager* PopupManager::Create() {
    auto* manager = Engine::GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    auto* box = PopupSingleButton::Create();
    box->gameObject()->transform()->SetParent(manager->transform(), false);
    manager->popupSingleButton = Engine::Ref<PopupSingleButton>(box);
    return manager;
}

void PopupManager::Awake() { Instance = Engine::Ref<PopupManager>(this); }

void PopupManager::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void PopupManager::AddPopup(std::function<void()> action, Engine::Ref<BaseView> view) {
    queue_.push_back({std::move(action), std::move(view)});
}

void PopupManager::DrainQueue() {
    // One routine at a time; entries added while it runs are picked up by its loop.
    if (draining_.IsRunning()) return;
    const bool guideShown = RobotTutorialView::Instance && RobotTutorialView::Instance->IsShown();
    const bool onboardingShown = OnboardingView::Instance && OnboardingView::Instance->IsShown();
    // The queue is kept, so a later call can still play it.
    if (guideShown || onboardingShown) return;
    draining_ = StartCoroutine(Drain());
}

Engine::Routine PopupManager::Drain() {
    co_await Engine::WaitForSeconds{kDrainDelaySeconds};
    while (!queue_.empty()) {
        // Taken off the queue before its action runs, so the action may add popups itself.
        Entry entry = std::move(queue_.front());
        queue_.pop_front();
        // An entry whose view is gone is dropped without running its action or waiting.
        if (!entry.view) continue;
        if (entry.action) entry.action();
        // Gives the action time to show its view; tested at once, a view not yet shown would end
        // the wait below.
        co_await Engine::WaitForSeconds{kEntryGapSeconds};
        auto view = entry.view;
        co_await Engine::WaitUntil{[view] { return !view || !view->IsShown(); }};
    }
}

}  // namespace Kovra::Verivi
