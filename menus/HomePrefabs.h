#pragma once

#include "engine/object/Transform.h"
#include "menus/BottomBar.h"
#include "menus/HomeView.h"
#include "menus/LevelUpView.h"
#include "menus/MainView.h"
#include "menus/RewardCollectView.h"
#include "menus/ScrollSnap.h"
#include "menus/ShopView.h"
#include "menus/TopbarView.h"
#include "menus/popups/QuitView.h"

namespace Kovra::Verivi::Prefabs {

// The home screen as the menu scene holds it, hidden until the start-up chain shows it: the top
// bar, the five pages (events, friends, home, equipment, shop) and the bottom bar, the quit
// confirmation, the level-up popup and the reward popup.
struct HomeScreen {
    MainView* mainView = nullptr;
    TopbarView* topbar = nullptr;
    HomeView* homeView = nullptr;
    ScrollSnap* scrollSnap = nullptr;
    BottomBar* bottomBar = nullptr;
    ShopView* shopView = nullptr;
    QuitView* quitView = nullptr;
    ::LevelUpView* levelUpView = nullptr;
    RewardCollectView* rewardCollectView = nullptr;
};

HomeScreen CreateHomeScreen(Engine::Transform* parent);

}  // namespace Kovra::Verivi::Prefabs
