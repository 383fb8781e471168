#include "scenes/HomeScreen.h"

#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "flow/UIManager.h"
#include "flow/UserHandler.h"
#include "menus/FindingOpponentAnimationFx.h"
#include "menus/HomePrefabs.h"
#include "menus/OfflineModesView.h"
#include "rules/BaseGameMode.h"
#include "rules/OfflineAIGameMode.h"

namespace Scenes {

using namespace Kovra::Verivi;

namespace {

// The offline modes popup starts the scene flow's own offline modes, and its close returns a
// player who had no connection to the connection-lost message.
Engine::Ref<Engine::GameObject> CreateOfflineModes(UIManager& registry) {
    OfflineModesView* view = OfflineModesView::Create();
    view->transform()->SetParent(registry.transform(), false);
    // Found by its object: while the scene is built the scene flow's manager may not have woken.
    Engine::GameObject* flow = Engine::GameObject::Find("GameManager");
    if (GameManager* game = flow != nullptr ? flow->GetComponent<GameManager>() : nullptr) {
        view->localGameMode = Engine::Ref<BaseGameMode>(game->offlineGameMode);
        view->computerGameMode = Engine::Ref<OfflineAIGameMode>(game->offlineAIGameMode);
    }
    view->showConnectionLost = [] {
        if (UserHandler* users = UserHandler::Instance.get()) users->ShowNoInternetConnectionPopup();
    };
    return Engine::Ref<Engine::GameObject>(view->gameObject());
}

// The matchmaking screen resets the scene flow's online mode and stands its computer mode in for
// an online opponent.
void WireMatchmaking(const UIManager& registry) {
    auto* screen = registry.panelFindingOpponentView ? registry.panelFindingOpponentView->GetComponent<FindingOpponentAnimationFx>() : nullptr;
    Engine::GameObject* flow = Engine::GameObject::Find("GameManager");
    GameManager* game = flow != nullptr ? flow->GetComponent<GameManager>() : nullptr;
    if (screen == nullptr || game == nullptr) return;
    screen->onlineGameMode = Engine::Ref<BaseGameMode>(game->onlineGameMode);
    screen->computerGameMode = Engine::Ref<OfflineAIGameMode>(game->offlineAIGameMode);
}

}  // namespace

void CreateHomeScreen(UIManager& registry) {
    const Prefabs::HomeScreen home = Prefabs::CreateHomeScreen(registry.transform());
    const auto entry = [](const Engine::Component* view) { return Engine::Ref<Engine::GameObject>(view->gameObject()); };
    registry.panelMainView = entry(home.mainView);
    registry.panelHomeView = entry(home.homeView);
    registry.panelTopbarView = entry(home.topbar);
    registry.panelQuitView = entry(home.quitView);
    registry.scrollSnap = entry(home.scrollSnap);
    registry.shopView = entry(home.shopView);
    registry.levelUpView = entry(home.levelUpView);
    registry.rewardCollectView = entry(home.rewardCollectView);
    registry.panelOfflineModesView = CreateOfflineModes(registry);
    WireMatchmaking(registry);
    // The top bar's and the home page's buttons open what the registry holds.
    home.homeView->roomSelection = registry.panelRoomSelectionView;
    home.homeView->offlineModes = registry.panelOfflineModesView;
    home.topbar->roomSelection = registry.panelRoomSelectionView;
    home.topbar->playerProfileView = registry.playerProfileView;
    home.topbar->settingsView = registry.panelSettingsView;
}

}  // namespace Scenes
