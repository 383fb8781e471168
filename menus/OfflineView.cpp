#include "menus/OfflineView.h"

#include "core/GameManager.h"
#include "menus/MenuScreens.h"

namespace Kovra::Verivi {

namespace {

// Offline matches are black and white with nine pucks per colour.
GameManager* PrepareOfflineMatch() {
    GameManager* manager = GameManager::Instance.get();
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
    if (GameManager* manager = PrepareOfflineMatch()) manager->StartOfflineGame();
}

void OfflineView::OnPlayWithComputerButtonClicked() {
    if (GameManager* manager = PrepareOfflineMatch()) manager->StartOfflineAIGame();
}

void OfflineView::OnConnectButtonClicked() {
    HideView();
    if (auto connect = onConnect) connect();
}

}  // namespace Kovra::Verivi
