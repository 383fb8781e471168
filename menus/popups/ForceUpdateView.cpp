/*
 * Builds and runs the store-update popup. Create assembles the parts and hooks up the buttons;
 * after that, the ShowView overload chosen decides whether the player can dismiss the popup, by
 * hiding or showing the close button. CanClose reads that button's state back, so there is no
 * separate flag to keep in step.
 */
#include "menus/popups/ForceUpdateView.h"

#include <utility>

#include "core/Logger.h"
#include "engine/glue/Device.h"
#include "menus/popups/MenuScreens.h"

namespace Kovra::Verivi {

ForceUpdateView* ForceUpdateView::Create() {
    auto* view = MenuScreens::Popup<ForceUpdateView>("ForceUpdateView", "Update Available", 70);
    auto* panel = MenuScreens::PanelOf(view);
    AccountScreens::Label("Message", panel,
                          LocalizationManager::Translate("A new version of the game is available."), {0, 150});
    AccountScreens::TextButton("Update", panel, LocalizationManager::Translate("Update"), {0, -100})
        ->onClick.Add([view] { view->OnUpdateButtonClicked(); });
    auto* close = AccountScreens::TextButton("Close", panel, LocalizationManager::Translate("Close"), {0, -300});
    close->onClick.Add([view] { view->OnCloseButtonClicked(); });
    view->closeButton = Engine::Ref<Engine::Button>(close);
    return view;
}

void ForceUpdateView::Awake() { Instance = Engine::Ref<ForceUpdateView>(this); }

void ForceUpdateView::OnDestroy() {
    // A newer view may have taken Instance over in Awake, and its reference has to survive this
    // one's destruction.
    if (Instance.get() == this) Instance = {};
}

void ForceUpdateView::ShowView() {
    // Drops a callback left from an earlier dismissable show.
    onClose_ = nullptr;
    if (closeButton) closeButton->gameObject()->SetActive(false);
    BaseView::ShowView();
}

void ForceUpdateView::ShowView(std::function<void()> onClose) {
    onClose_ = std::move(onClose);
    if (closeButton) closeButton->gameObject()->SetActive(true);
    BaseView::ShowView();
}

bool ForceUpdateView::CanClose() const {
    return IsShown() && closeButton && closeButton->gameObject()->activeSelf();
}

void ForceUpdateView::OnUpdateButtonClicked() {
    if (storePageUrl.empty() || !Engine::Device::OpenURL(storePageUrl)) {
        Logger::LogError("ForceUpdateView: the store page cannot be opened");
    }
}

void ForceUpdateView::OnCloseButtonClicked() {
    if (!CanClose()) return;
    HideView();
    // The member is emptied before the call, so the callback runs once and can show the view again
    // with a new callback.
    if (auto close = std::exchange(onClose_, nullptr)) close();
}

}  // namespace Kovra::Verivi
