#include <array>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "menus/popups/HideOnFirstWake.h"
#include "menus/HomePrefabs.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"
#include "menus/chests/ChestPrefabs.h"

namespace Kovra::Verivi {

namespace HomeScreenParts {

MenuArt Art() {
    Engine::RenderSystem* render = Engine::RenderSystem::Current();
    return MenuArt(render != nullptr ? &render->art() : nullptr);
}

void PageHeading(Engine::RectTransform* page, const std::string& title) {
    Engine::Text* heading = MenuParts::Label("Heading", page, title, {900, 110}, {0, 0}, 72, kHeading);
    auto* rt = static_cast<Engine::RectTransform*>(heading->transform());
    rt->setAnchorMin({0.5f, 1});
    rt->setAnchorMax({0.5f, 1});
    rt->setAnchoredPosition({0, -90});
}

}  // namespace HomeScreenParts

namespace Prefabs {

namespace {

using namespace HomeScreenParts;

constexpr int kPageCount = 5;
// Above the equipment page's canvas (5), below the popups (50 and up).
constexpr int kBarsSortingOrder = 10;
// The viewport's width, one page.
constexpr float kPageWidth = 1080.0f;

Engine::RectTransform* Stretched(const std::string& name, Engine::Transform* parent, float bottom, float top) {
    Engine::RectTransform* rt = MenuParts::Fill(name, parent);
    rt->setOffsetMin({0, bottom});
    rt->setOffsetMax({0, -top});
    return rt;
}

}  // namespace

HomeScreen CreateHomeScreen(Engine::Transform* parent) {
    // Every view wakes before the root hides, so the home page is reachable (the return from a
    // match opens the room selection through it) while the home screen is not shown.
    Engine::ConstructionScope construction;
    HomeScreen screen;
    auto* root = static_cast<Engine::RectTransform*>(Engine::GameObject::Create<Engine::RectTransform>("MainView", parent)->transform());
    root->setAnchorMin({0, 0});
    root->setAnchorMax({1, 1});
    root->gameObject()->AddComponent<Engine::Canvas>();
    screen.mainView = root->gameObject()->AddComponent<MainView>();
    MenuParts::Painted(MenuParts::Fill("Background", root), Art().Backdrop(540, 960), {0.06f, 0.09f, 0.17f, 1});

    // The row of pages, between the two bars.
    Engine::RectTransform* pages = Stretched("Pages", root, kBottomBarHeight, kTopBarHeight);
    // The whole row takes drags, also where no page content is.
    MenuParts::Picture(MenuParts::Fill("DragArea", pages), nullptr, Engine::Color::clear())->raycastTarget = true;
    pages->gameObject()->AddComponent<Engine::RectMask2D>();
    auto* scroll = pages->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->vertical = false;
    // The scroller snaps the row itself; a drifting row would fight its glide.
    scroll->inertia = false;
    Engine::RectTransform* content = MenuParts::Node("Content", pages, {kPageWidth * kPageCount, 0});
    content->setAnchorMin({0.5f, 0});
    content->setAnchorMax({0.5f, 1});
    auto* row = content->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    scroll->content = Engine::Ref<Engine::RectTransform>(content);
    std::array<Engine::RectTransform*, kPageCount> page{};
    const std::array<const char*, kPageCount> names{"EventsPage", "FriendsPage", "HomePage", "EquipmentPage", "ShopPage"};
    for (int i = 0; i < kPageCount; ++i) {
        page[i] = MenuParts::Node(names[i], content, {kPageWidth, 0});
        page[i]->gameObject()->AddComponent<Engine::LayoutElement>()->minWidth = kPageWidth;
    }
    BuildEventsPage(page[0]);
    BuildFriendsPage(page[1]);
    screen.homeView = BuildHomePage(page[2]);
    // Page 3 stays empty here: the equipment screen, made with the inventory, shows over it.
    screen.shopView = BuildShopPage(page[4]);

    screen.topbar = BuildTopBar(root);
    screen.bottomBar = BuildBottomBar(root);
    // The bars stay drawn and pressable over the screens a page shows as canvases of their own
    // (the equipment page), and under every popup.
    for (Engine::Component* bar : {static_cast<Engine::Component*>(screen.topbar), static_cast<Engine::Component*>(screen.bottomBar)}) {
        auto* canvas = bar->gameObject()->AddComponent<Engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kBarsSortingOrder;
    }
    screen.scrollSnap = pages->gameObject()->AddComponent<ScrollSnap>();
    screen.scrollSnap->bottomBar = Engine::Ref<BottomBar>(screen.bottomBar);
    screen.scrollSnap->_scroll_rect = Engine::Ref<Engine::ScrollRect>(scroll);
    screen.scrollSnap->_scrollRectTransform = Engine::Ref<Engine::RectTransform>(pages);
    screen.scrollSnap->_listContainerRectTransform = Engine::Ref<Engine::RectTransform>(content);
    screen.scrollSnap->_canvasRectTransform = Engine::Ref<Engine::RectTransform>(root);
    // A tenth of the way a frame at 60 fps: the row starts gently, so the bar passes every page.
    screen.scrollSnap->resetSpeed = 6.0f;

    screen.quitView = QuitView::Create();
    screen.quitView->transform()->SetParent(parent, false);
    screen.levelUpView = BuildLevelUpPopup(screen.topbar->transform()->Find("Gems/Icon"));
    screen.levelUpView->transform()->SetParent(parent, false);
    screen.rewardCollectView = BuildRewardPopup();
    screen.rewardCollectView->transform()->SetParent(parent, false);
    ChestPrefabs::Create(page[2], parent);

    MainView* main = screen.mainView;
    main->bottomBar = Engine::Ref<BottomBar>(screen.bottomBar);
    main->topbarView = Engine::Ref<BaseView>(screen.topbar);
    main->homeView = Engine::Ref<BaseView>(screen.homeView);
    screen.homeView->mainView = Engine::Ref<MainView>(main);
    screen.homeView->quitView = Engine::Ref<BaseView>(screen.quitView);
    screen.topbar->mainView = Engine::Ref<MainView>(main);
    screen.topbar->shopView = Engine::Ref<ShopView>(screen.shopView);
    screen.topbar->levelUpView = Engine::Ref<Engine::GameObject>(screen.levelUpView->gameObject());
    root->gameObject()->AddComponent<HideOnFirstWake>();
    return screen;
}

}  // namespace Prefabs

}  // namespace Kovra::Verivi
