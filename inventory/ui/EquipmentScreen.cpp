/*
 * Builds the equipment page in code: first the catalogue object that outlives the scene, then a
 * canvas holding the title, two tabs and two card grids, with every reference the view needs wired
 * by hand. No cards are made here; the view makes them itself from the catalogue once it is
 * enabled. From then on the tabs call the view's toggle handlers, and an EquipmentPage component
 * turns home page events into showing or hiding the view.
 */
#include "inventory/ui/EquipmentScreen.h"

#include "core/DDOL.h"
#include "core/account/LocalizationManager.h"
#include "core/account/ScreenParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "inventory/AdEquipmentRewardManager.h"
#include "inventory/DefaultInventory.h"
#include "inventory/EquipmentCatalogue.h"
#include "inventory/EquipmentSprites.h"
#include "inventory/ui/EquipmentCardPrefab.h"
#include "inventory/ui/EquipmentPage.h"

namespace Prefabs {

namespace {

using namespace Kovra::Verivi;
using Engine::Color;
using Engine::Vector2;
using Orlek::Verivi::InventorySystem::AdEquipmentRewardManager;
using Orlek::Verivi::InventorySystem::DefaultInventory;
using Orlek::Verivi::InventorySystem::EquipmentCatalogue;
namespace Parts = AccountScreens;

// The catalogue with everything the run keeps of it; made once, a later load of the menu scene
// keeps the first.
void CreateCatalogue() {
    // The pictures component is added last below, so its instance being set means an earlier call
    // got through the whole setup.
    if (EquipmentSprites::Instance) return;
    auto* root = Engine::GameObject::Create("EquipmentCatalogue");
    root->AddComponent<DDOL>();
    auto* catalogue = root->AddComponent<StrikerAndPucksManager>();
    // Each load may come back empty. The matching list then keeps its default contents and the
    // setup carries on, so a failed load never stops the screen from being built.
    auto strikers = EquipmentCatalogue::LoadStrikers();
    auto pucks = EquipmentCatalogue::LoadPucks();
    if (strikers) catalogue->strikerData = std::move(*strikers);
    if (pucks) catalogue->pucksData = std::move(*pucks);
    auto* ads = root->AddComponent<AdEquipmentRewardManager>();
    auto* defaults = root->AddComponent<DefaultInventory>();
    // Needs both lists in place, as the shop table is loaded against the strikers and pucks just
    // stored. Without a shop table the costs, adverts and default inventory stay as constructed.
    if (auto shop = EquipmentCatalogue::LoadShop(catalogue->strikerData, catalogue->pucksData)) {
        catalogue->strikerUnlockCost = shop->strikerUnlockCost;
        ads->adEquipmentRewardDataList = shop->adEquipment;
        defaults->inventory = shop->defaultInventory;
    }
    root->AddComponent<EquipmentSprites>()->Build(*catalogue);
}

// Makes one tab and hands back two things: the toggle as the result and the hidden badge through
// `badge`. Label and badge ignore raycasts so that a tap lands on the tab's own fill. That fill
// starts in the same colour SelectTab uses for an unlit tab.
Engine::Toggle* Tab(const char* name, Engine::Transform* parent, const std::string& label, float x,
                    Engine::Ref<Engine::GameObject>& badge) {
    auto* node = Parts::Node(name, parent, {440, 104}, {x, 0});
    Parts::Fill(node, {0.20f, 0.24f, 0.34f, 1});
    auto* text = Parts::Label(std::string(name) + " Text", node, label, {});
    text->fontSize = 42;
    text->raycastTarget = false;
    static_cast<Engine::RectTransform*>(text->transform())->setSizeDelta({420, 100});
    auto* dot = Parts::Node(std::string(name) + " Badge", node, {34, 34}, {200, 40});
    Parts::Fill(dot, {0.93f, 0.20f, 0.24f, 1})->raycastTarget = false;
    dot->gameObject()->SetActive(false);
    badge = Engine::Ref<Engine::GameObject>(dot->gameObject());
    return node->gameObject()->AddComponent<Engine::Toggle>();
}

// Three columns of 320 with two gaps of 30 take 1020 of the panel's 1080 width, and two rows of
// 470 with one gap take 970 of its 1000 height. A change to the card size or spacing has to be
// checked against these sums.
Engine::Transform* Grid(const char* name, Engine::Transform* parent) {
    auto* panel = Parts::Node(name, parent, {1080, 1000}, {0, -40});
    auto* grid = panel->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = {EquipmentCardPrefab::WIDTH, EquipmentCardPrefab::HEIGHT};
    grid->spacing = {30, 30};
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = Engine::TextAnchor::UpperCenter;
    return panel;
}

}  // namespace

EquipmentView* CreateEquipmentScreen(Engine::Transform* parent, const EquipmentInfoPopups& popups) {
    CreateCatalogue();
    // A canvas of its own under a plain holder, so the page lays out on the whole screen wherever
    // the home screen puts it, not inside the rectangle of whatever holds it.
    auto* holder = Engine::GameObject::Create("Equipment", parent);
    auto* page = Engine::GameObject::Create<Engine::RectTransform>("EquipmentPage", holder->transform())->transform();
    page->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = 5;
    auto* screen = Parts::Cover("EquipmentView", page);
    Parts::Fill(screen, {0.09f, 0.11f, 0.17f, 1});
    auto* view = screen->gameObject()->AddComponent<EquipmentView>();
    for (std::size_t i = 0; i < popups.size(); ++i) view->infoPopups[i] = popups[i];

    auto* title = Parts::Label("Title", screen, LocalizationManager::Translate("Equipment"), {0, 660});
    title->fontSize = 56;
    auto* tabs = Parts::Node("Tabs", screen, {1080, 104}, {0, 540});
    view->strikerPanelToggle = Engine::Ref<Engine::Toggle>(
        Tab("StrikerTab", tabs, LocalizationManager::Translate("Strikers"), -230, view->newStrikerNotification));
    view->pucksPanelToggle = Engine::Ref<Engine::Toggle>(
        Tab("PuckTab", tabs, LocalizationManager::Translate("Pucks"), 230, view->newPuckNotification));
    // Switching tabs changes both toggles, so only the one turning on acts. The raw `view` pointer
    // is captured; the tabs sit under the same screen object that carries the view.
    view->strikerPanelToggle->onValueChanged.Add([view](bool on) {
        if (on) view->OnStrikerToggle();
    });
    view->pucksPanelToggle->onValueChanged.Add([view](bool on) {
        if (on) view->OnPuckToggle();
    });
    // The tabs are one group, so one is on at a time and tapping the other switches.
    auto* group = tabs->gameObject()->AddComponent<Engine::ToggleGroup>();
    view->strikerPanelToggle->SetGroup(group);
    view->pucksPanelToggle->SetGroup(group);

    auto* strikers = Grid("StrikerPanel", screen);
    auto* pucks = Grid("PuckPanel", screen);
    view->strikerPanel = Engine::Ref<Engine::GameObject>(strikers->gameObject());
    view->pucksPanel = Engine::Ref<Engine::GameObject>(pucks->gameObject());
    view->strikersShopItemParent = Engine::Ref<Engine::Transform>(strikers);
    view->pucksShopItemParent = Engine::Ref<Engine::Transform>(pucks);
    // Matches the view's own start, which selects the striker tab.
    pucks->gameObject()->SetActive(false);

    // Sits on the page object, not on the screen. The screen is switched off below, and a
    // component there would drop its subscription in OnDisable and never hear the event that shows
    // it again.
    page->gameObject()->AddComponent<EquipmentPage>()->view = Engine::Ref<EquipmentView>(view);
    screen->gameObject()->SetActive(false);
    return view;
}

}  // namespace Prefabs
