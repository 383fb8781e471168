/*
 * Runs a first-in, first-out queue of popups, one at a time, and holds the shared message box.
 * AddPopup only stores an entry; ShowPopups starts RunQueue, which runs the front entry, waits
 * until its holder is inactive or gone, and calls ShowPopups again for the next. popUpCo marks
 * that an entry is in progress.
 */
#include "menus/popups/PopupManager.h"

#include <algorithm>
#include <utility>

#include "engine/routine/Waits.h"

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
    // Tested so that destroying an older manager does not clear a newer one that has taken its
    // place.
    if (Instance.get() == this) Instance = {};
}

void PopupManager::AddPopup(std::function<void()> action, Engine::Ref<Engine::GameObject> holderObject) {
    popUpsToActive.push_back({std::move(action), std::move(holderObject)});
}

void PopupManager::AddPopup(std::function<void()> action, const Engine::Ref<BaseView>& holderView) {
    const BaseView* view = holderView.get();
    AddPopup(std::move(action), view != nullptr ? Engine::Ref<Engine::GameObject>(view->gameObject()) : Engine::Ref<Engine::GameObject>());
}

void PopupManager::ShowPopups() {
    std::erase_if(popUpsToActive, [](const UIPopUpAction& entry) { return !entry.holderObject; });
    if (popUpCo.IsRunning() || popUpsToActive.empty() || !isActiveAndEnabled()) return;
    popUpCo = StartCoroutine(RunQueue());
}

Engine::Routine PopupManager::RunQueue() {
    // The entry leaves the queue as it starts, so a refresh that drops dead entries while this one
    // waits cannot take it for one of them.
    UIPopUpAction entry = std::move(popUpsToActive.front());
    popUpsToActive.erase(popUpsToActive.begin());
    if (entry.action && entry.holderObject) {
        entry.action();
        co_await Engine::WaitForSeconds{kEntryGapSeconds};
        while (entry.holderObject && entry.holderObject->activeInHierarchy()) co_await Engine::NextFrame{};
    }
    // This routine is still running here, so without clearing the handle ShowPopups would see a
    // busy queue and return, and the next entry would not start.
    popUpCo = {};
    ShowPopups();
}

}  // namespace Kovra::Verivi
