/*
 * Builds the shop page under a given page node: a heading, a clipped column that scrolls
 * vertically, and two sections of pack cards inside it. BuildShopPage makes the viewport and
 * column first, loads the pack amounts from a JSON asset, and hands each currency's list to
 * Section. The returned view keeps references to the column and both sections. If the amounts
 * cannot be loaded, the headings and scrolling are still built and only the cards are missing.
 */
#include <string>
#include <vector>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonUtility.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"

namespace Kovra::Verivi::HomeScreenParts {

namespace {

constexpr const char* kPacksAsset = "ui/menus/shop_packs.json";
constexpr float kColumnHeight = 1700.0f;

// The pack amounts the shop page shows, by currency.
struct ShopPacks {
    std::vector<int> gems;
    std::vector<int> coins;
    template <class V>
    void Reflect(V& v) {
        v("gems", gems);
        v("coins", coins);
    }
};

ShopPacks LoadPacks() {
    const auto text = AssetLocator::ReadText(kPacksAsset);
    // A missing asset and text that yields no packs both leave this empty, so the single check
    // below covers both.
    auto packs = text ? Engine::JsonUtility::FromJson<ShopPacks>(*text) : std::nullopt;
    if (!packs) {
        Logger::LogError(std::string("Shop page: ") + kPacksAsset + " holds no pack amounts");
        return {};
    }
    return *packs;
}

// A section's heading and its row of packs, the top of the section at `top` in the column.
Engine::RectTransform* Section(MenuArt& art, Engine::RectTransform* column, const std::string& title, float top,
                               const std::vector<int>& amounts, const Engine::SpritePtr& icon) {
    // The position is the section's centre, half of its 560 height under `top`: a top of -20 puts
    // the centre at -300.
    Engine::RectTransform* section = MenuParts::Node(title + "Section", column, {1000, 560}, {0, top - 280});
    section->setAnchorMin({0.5f, 1});
    section->setAnchorMax({0.5f, 1});
    MenuParts::Label("Heading", section, title, {900, 90}, {0, 220}, 60, kHeading);
    // At most three cards fit the row, so further amounts are ignored. Their centres fall at -320,
    // 0 and 320, which leaves 20 between cards 300 wide.
    for (std::size_t i = 0; i < amounts.size() && i < 3; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * 320.0f;
        Engine::RectTransform* card = MenuParts::Node("Pack" + std::to_string(i), section, {300, 400}, {x, -40});
        MenuParts::Painted(card, art.Card(300, 400, kCardFill, kCardBorder), kCardFill);
        MenuParts::Picture(MenuParts::Node("Icon", card, {150, 150}, {0, 60}), icon);
        MenuParts::Label("Amount", card, std::to_string(amounts[i]), {260, 70}, {0, -110}, 52);
    }
    return section;
}

}  // namespace

ShopView* BuildShopPage(Engine::RectTransform* page) {
    MenuArt art = Art();
    auto* view = page->gameObject()->AddComponent<ShopView>();
    PageHeading(page, "Shop");
    Engine::RectTransform* viewport = MenuParts::Fill("Scroll", page);
    viewport->setOffsetMax({0, -180});
    viewport->gameObject()->AddComponent<Engine::RectMask2D>();
    Engine::RectTransform* column = MenuParts::Node("Content", viewport, {0, kColumnHeight});
    column->setAnchorMin({0, 1});
    column->setAnchorMax({1, 1});
    // With the pivot on the top edge, the column hangs down from the viewport's top.
    column->setPivot({0.5f, 1});
    auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->content = Engine::Ref<Engine::RectTransform>(column);
    const ShopPacks packs = LoadPacks();
    view->content = Engine::Ref<Engine::RectTransform>(column);
    view->gemsSection = Engine::Ref<Engine::RectTransform>(Section(art, column, "Gems", -20, packs.gems, art.Gem(150)));
    // The gems section ends at -20 - 560 = -580, so this one starts 60 below it and ends at -1200,
    // within the column's height.
    view->coinsSection = Engine::Ref<Engine::RectTransform>(Section(art, column, "Coins", -640, packs.coins, art.Coin(150)));
    return view;
}

}  // namespace Kovra::Verivi::HomeScreenParts
