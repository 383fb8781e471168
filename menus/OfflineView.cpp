#include "menus/OfflineView.h"

#include "core/IGameManager.h"
#include "menus/LoadingPercentage.h"
#include "menus/MenuScreens.h"

namespace Kovra::Verivi {

namespace {

// Offline matches are black and white with nine pucks per colour.
IGameManager* PrepareOfflineMatch() {
    IGameManager* manager = IGameManager::Instance.get();
    if (manager == nullptr) return nullptr;
    manager->isOfflineGame = true;
    manager->coinCount = 9;
    return manager;
}

}  // namespace

OfflineView* OfflineView::Create() {
    auto* view = MenuScreens::Popup<OfflineView>("OfflineView", "Offline", 40);
    auto* panel = MenuScreens::PanelOf(view);
    AccountScreens::TextButton("PassAndPlay", panel, LocalizationManager::Translate("Pass and Play"), {0, 150})
        ->onClick.Add([view] { view->OnPassAndPlayButtonClicked(); });
    AccountScreens::TextButton("PlayWithComputer", panel, LocalizationManager::Translate("Play with Computer"), {0, 0})
        ->onClick.Add([view] { view->OnPlayWithComputerButtonClicked(); });
    AccountScreens::TextButton("Connect", panel, LocalizationManager::Translate("Connect"), {0, -250})
        ->onClick.Add([view] { view->OnConnectButtonClicked(); });
    return view;
}

void OfflineView::Awake() { Instance = Engine::Ref<OfflineView>(this); }

void OfflineView::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void OfflineView::OnPassAndPlayButtonClicked() {
    if (IGameManager* manager = PrepareOfflineMatch()) manager->StartOfflineGame();
}

void OfflineView::OnPlayWithComputerButtonClicked() {
    if (IGameManager* manager = PrepareOfflineMatch()) manager->StartOfflineAIGame();
}

void OfflineView::OnConnectButtonClicked() {
    // Still marked offline, the new pass would bring the player straight back to this view.
    if (IGameManager* manager = IGameManager::Instance.get()) manager->isOfflineGame = false;
    if (LoadingPercentage* bar = LoadingPercentage::Instance.get()) bar->StartLoadAnimation();
    HideView();
    if (auto connect = onConnect) connect();
}

}  // namespace Kovra::Verivi
