/*
 * Shows the offline screen, and with it the modes popup, until the player asks to connect.
 * Connecting clears the offline mark, starts the loading bar, hides both views and only then runs
 * the start-up callback, so the new pass begins with neither of them open.
 */
#include "menus/OfflineView.h"

#include "core/IGameManager.h"
#include "menus/LoadingPercentage.h"
#include "menus/popups/MenuScreens.h"
#include "menus/OfflineModesView.h"

namespace Kovra::Verivi {

OfflineView* OfflineView::Create() {
    auto* view = MenuScreens::Popup<OfflineView>("OfflineView", "Offline", 40);
    auto* panel = MenuScreens::PanelOf(view);
    AccountScreens::TextButton("Modes", panel, LocalizationManager::Translate("Play Offline"), {0, 100})
        ->onClick.Add([view] { view->OnModeButtonClick(); });
    AccountScreens::TextButton("Connect", panel, LocalizationManager::Translate("Connect"), {0, -250})
        ->onClick.Add([view] { view->OnConnectButtonClicked(); });
    return view;
}

void OfflineView::Awake() { Instance = Engine::Ref<OfflineView>(this); }

void OfflineView::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void OfflineView::ShowView() {
    BaseView::ShowView();
    OnModeButtonClick();
}

void OfflineView::OnModeButtonClick() {
    // Without a modes popup in the scene the tap does nothing, and this screen stays as it is.
    if (OfflineModesView* modes = OfflineModesView::Instance.get()) modes->ShowView();
}

void OfflineView::OnConnectButtonClicked() {
    // Still marked offline, the new pass would bring the player straight back to this view.
    if (IGameManager* manager = IGameManager::Instance.get()) manager->isOfflineGame = false;
    if (LoadingPercentage* bar = LoadingPercentage::Instance.get()) bar->StartLoadAnimation();
    if (OfflineModesView* modes = OfflineModesView::Instance.get()) modes->HideView();
    HideView();
    // The callback is copied before the call, so it stays alive even if it replaces onConnect
    // while running.
    if (auto connect = onConnect) connect();
}

}  // namespace Kovra::Verivi
