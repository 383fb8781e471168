#include "scenes/HomeScreen.h"

#include "flow/UIManager.h"
#include "menus/HomePrefabs.h"

namespace Scenes {

using namespace Kovra::Verivi;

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
    // The top bar's and the home page's buttons open what the registry holds.
    home.homeView->roomSelection = registry.panelRoomSelectionView;
    home.homeView->offlineModes = registry.panelOfflineModesView;
    home.topbar->roomSelection = registry.panelRoomSelectionView;
    home.topbar->playerProfileView = registry.playerProfileView;
    home.topbar->settingsView = registry.panelSettingsView;
}

}  // namespace Scenes
