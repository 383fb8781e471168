/*
 * Builds the tab bar along the bottom edge of the home screen: a backing strip, a selector card
 * and a row of five tabs. One BottomBar component on the bar node receives references to these
 * parts and does the work at run time. A tab's position in the name and icon arrays is also its
 * place in the bar's list and the number a press sends to OnTabClick, so the three must keep the
 * same order.
 */
#include <array>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"

namespace Kovra::Verivi::HomeScreenParts {

namespace {

constexpr Engine::Color kSelectorColor{0.22f, 0.3f, 0.52f, 1.0f};
constexpr Engine::Color kSelectorBorder{1.0f, 0.8f, 0.25f, 0.9f};
constexpr Engine::Color kDotColor{0.95f, 0.22f, 0.2f, 1.0f};
constexpr int kIconSize = 96;

}  // namespace

BottomBar* BuildBottomBar(Engine::RectTransform* root) {
    MenuArt art = Art();
    Engine::RectTransform* bar = MenuParts::Node("BottomBar", root, {0, kBottomBarHeight});
    // The anchors span the parent's full width, so the node's own width of 0 adds nothing to it.
    // With the pivot at the bottom, the height rises from the screen's lower edge.
    bar->setAnchorMin({0, 0});
    bar->setAnchorMax({1, 0});
    bar->setPivot({0.5f, 0});
    MenuParts::Painted(MenuParts::Fill("Back", bar), nullptr, kBarColor)->raycastTarget = true;
    auto* view = bar->gameObject()->AddComponent<BottomBar>();
    view->_canvasRectTransform = Engine::Ref<Engine::RectTransform>(bar);
    view->highlightColor = kHighlight;
    // Counted from zero in the names below, 2 is "Home"; reordering the tabs means changing this
    // too.
    view->_activeTabIndex = 2;

    Engine::RectTransform* selector = MenuParts::Node("Selector", bar, {296, kBottomBarHeight - 24});
    selector->setAnchorMin({0, 1});
    selector->setAnchorMax({0, 1});
    MenuParts::Painted(selector, art.Card(296, static_cast<int>(kBottomBarHeight) - 24, kSelectorColor, kSelectorBorder), kSelectorColor);
    view->_tabSelectorRectTransform = Engine::Ref<Engine::RectTransform>(selector);

    Engine::RectTransform* row = MenuParts::Fill("Tabs", bar);
    auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    // The row does not force the tabs to share spare width: five at 195 take 975 of the canvas's
    // 1080 units.
    layout->childForceExpandWidth = false;
    const std::array<std::string, 5> names{"Events", "Friends", "Home", "Equipment", "Shop"};
    const std::array<Engine::SpritePtr, 5> icons{art.StarIcon(kIconSize), art.FriendsIcon(kIconSize), art.HomeIcon(kIconSize),
                                                 art.Ring(kIconSize, 16, Engine::Color::white()), art.BagIcon(kIconSize)};
    const Engine::Ref<BottomBar> self(view);
    for (int i = 0; i < 5; ++i) {
        Engine::RectTransform* tab = MenuParts::Node(names[i] + "Tab", row, {195, kBottomBarHeight});
        // Presses anywhere on the tab count, not only on its icon.
        MenuParts::Picture(tab, nullptr, Engine::Color::clear())->raycastTarget = true;
        BottomTabDetails details;
        details.tabName = names[i];
        details.tabRectTransform = Engine::Ref<Engine::RectTransform>(tab);
        details.tabLayoutElement = Engine::Ref<Engine::LayoutElement>(tab->gameObject()->AddComponent<Engine::LayoutElement>());
        details.iconImage = Engine::Ref<Engine::UI::Image>(MenuParts::Picture(MenuParts::Node("Icon", tab, {kIconSize, kIconSize}, {0, 22}), icons[i]));
        details.tabNameText = Engine::Ref<Engine::Text>(MenuParts::Label("Name", tab, names[i], {280, 50}, {0, -62}, 34, kHighlight));
        // The icon is 96 wide and raised by 22, so its upper right corner lies at (48, 70); a dot
        // at (46, 62) sits over that corner.
        Engine::RectTransform* dot = MenuParts::Node("Dot", tab, {34, 34}, {46, 62});
        MenuParts::Picture(dot, art.Dot(34), kDotColor);
        dot->gameObject()->SetActive(false);
        details.notificationIcon = Engine::Ref<Engine::GameObject>(dot->gameObject());
        // The list stores a copy, so every field has to be filled before this point.
        view->_bottomTabsList.push_back(details);
        // The index is captured by value because the handler outlives the loop, and the reference
        // is tested first so a press without a bar does nothing.
        tab->gameObject()->AddComponent<Engine::Button>()->onClick.Add([self, i] {
            if (self) self->OnTabClick(i);
        });
    }
    return view;
}

}  // namespace Kovra::Verivi::HomeScreenParts
