/*
 * Builds striker and puck cards in code as trees of UI nodes under a given parent, and returns the
 * shop item component with its references filled in. Card makes the parts both kinds share;
 * CreateStrikerCard then adds the level badge, stat bars and two buttons, and CreatePuckCard
 * enlarges the picture. The name, rarity, count and price texts start empty and the item picture
 * has no sprite yet. Later siblings are drawn over earlier ones, so the order of creation and the
 * SetAsLastSibling calls decide what covers what.
 */
#include "inventory/ui/EquipmentCardPrefab.h"

#include <string>

#include "core/account/ScreenParts.h"
#include "engine/ui/Selectable.h"
#include "inventory/EquipmentSprites.h"
#include "inventory/ui/EquipmentUIButton.h"

namespace Kovra::Verivi {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;
namespace Parts = AccountScreens;

constexpr Color kInk{0.97f, 0.96f, 0.92f, 1};
constexpr Color kBarBack{0.05f, 0.06f, 0.09f, 0.75f};
constexpr Color kCardsFill{0.26f, 0.78f, 0.42f, 1};
constexpr Color kLockedFill{0.62f, 0.64f, 0.70f, 1};
// Indexed together with kStatLabel by stat position, so both keep the order power, aim, time.
constexpr Color kStatFill[STAT_COUNT] = {{0.96f, 0.42f, 0.26f, 1}, {0.30f, 0.72f, 0.98f, 1}, {0.98f, 0.82f, 0.24f, 1}};
constexpr const char* kStatLabel[STAT_COUNT] = {"PWR", "AIM", "TIME"};

Color RarityInk(RarityType rarity) {
    switch (rarity) {
        case RarityType::RARE: return {0.55f, 0.82f, 1.0f, 1};
        case RarityType::EPIC: return {1.0f, 0.80f, 0.30f, 1};
        default: return {0.82f, 0.84f, 0.88f, 1};
    }
}

// Takes the position before the size, while Picture and Bar take the size first; both are Vector2,
// so swapped arguments still compile. Captions are kept out of raycasts so that they do not take
// presses meant for the card or button under them.
Engine::Text* Caption(const std::string& name, Engine::Transform* parent, const std::string& text, Vector2 at,
                      Vector2 size, int fontSize, Color color) {
    auto* rt = Parts::Node(name, parent, size, at);
    auto* label = rt->gameObject()->AddComponent<Engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    label->wrap = false;
    label->raycastTarget = false;
    return label;
}

Engine::UI::Image* Picture(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at,
                           Engine::SpritePtr sprite = nullptr) {
    auto* image = Parts::Fill(Parts::Node(name, parent, size, at), Color::white());
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return image;
}

// A bar: its dark track and a fill that grows from the left.
Engine::UI::Image* Bar(const std::string& name, Engine::Transform* parent, Vector2 size, Vector2 at, Color fill) {
    auto* track = Parts::Node(name, parent, size, at);
    auto* back = Parts::Fill(track, kBarBack);
    back->raycastTarget = false;
    // The fill is a child of the track and is what the function returns; callers reach the track
    // through the fill's parent.
    auto* bar = Parts::Fill(Parts::Cover(name + " Fill", track), fill);
    bar->type = Engine::ImageType::Filled;
    bar->fillMethod = Engine::FillMethod::Horizontal;
    bar->fillOrigin = 0;
    bar->raycastTarget = false;
    return bar;
}

Engine::Button* CardButton(const std::string& name, Engine::Transform* parent, Vector2 at, Color color, Engine::Text*& label) {
    auto* node = Parts::Node(name, parent, {270, 62}, at);
    // The fill is not taken out of raycasts here, unlike in the bars, as it is the surface the
    // button is pressed on.
    Parts::Fill(node, color);
    label = Caption(name + " Text", node, "", {}, {260, 56}, 30, Color::white());
    return node->gameObject()->AddComponent<Engine::Button>();
}

// What striker and puck cards share: the rarity face, the picture, name and type, the marks, the
// locked overlay, the card-count bar and the advert bar.
template <class Item>
Item* Card(const std::string& name, Engine::Transform* parent, RarityType rarity) {
    auto* root = Parts::Node(name, parent, {EquipmentCardPrefab::WIDTH, EquipmentCardPrefab::HEIGHT});
    auto* item = root->gameObject()->AddComponent<Item>();
    // With no sprite registry set, the card is still built, only without its face and padlock
    // sprites.
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    const auto r = static_cast<std::size_t>(rarity);
    item->rarity = rarity;
    // Created first among the children so that it is drawn behind the rest.
    item->background = Engine::Ref<Engine::UI::Image>(
        Parts::Fill(Parts::Cover("Face", root), Color::white()));
    if (sprites != nullptr) item->background->sprite = sprites->rarityCards[r];
    item->itemImage = Engine::Ref<Engine::UI::Image>(Picture("Picture", root, {200, 200}, {0, 105}));
    item->itemName = Engine::Ref<Engine::Text>(Caption("Name", root, "", {0, -20}, {296, 52}, ShopItem::NAME_FONT_SIZE, kInk));
    item->itemType = Engine::Ref<Engine::Text>(Caption("Rarity", root, "", {0, -60}, {300, 34}, 26, RarityInk(rarity)));

    auto* cards = Parts::Node("Cards", root, {270, 40}, {0, -205});
    item->currentProgressParent = Engine::Ref<Engine::GameObject>(cards->gameObject());
    item->cardAmountFillImage = Engine::Ref<Engine::UI::Image>(Bar("CardsBar", cards, {270, 40}, {}, kCardsFill));
    item->currentAmountOfCards = Engine::Ref<Engine::Text>(Caption("CardsText", cards, "", {}, {260, 38}, 28, Color::white()));
    // Kept outside the Cards node, so hiding the card count leaves this text alone.
    item->availibityText = Engine::Ref<Engine::Text>(Caption("Availability", root, "", {0, -162}, {300, 30}, 24, kInk));

    // Shares its place with the card-count bar, so only one of the two can be read at a time; the
    // advert one starts hidden.
    auto* advert = Parts::Node("Advert", root, {270, 40}, {0, -205});
    item->adEquipmentRewardParent = Engine::Ref<Engine::GameObject>(advert->gameObject());
    item->watchedAdFillImage = Engine::Ref<Engine::UI::Image>(Bar("AdvertBar", advert, {270, 40}, {}, {0.95f, 0.55f, 0.20f, 1}));
    item->currentAdProgressText = Engine::Ref<Engine::Text>(Caption("AdvertText", advert, "", {}, {260, 38}, 28, Color::white()));
    advert->gameObject()->SetActive(false);

    auto* fade = Parts::Cover("Locked", root);
    item->cardImage = Engine::Ref<Engine::UI::Image>(Parts::Fill(fade, Color::white()));
    item->cardImage->raycastTarget = false;
    item->lockImage = Engine::Ref<Engine::UI::Image>(
        Picture("Padlock", root, {84, 98}, {0, 105}, sprites != nullptr ? sprites->padlock : nullptr));
    item->usingOrNewImage = Engine::Ref<Engine::UI::Image>(Picture("Mark", root, {72, 72}, {112, 196}));

    auto* button = root->gameObject()->AddComponent<Engine::Button>();
    button->targetGraphic = Engine::Ref<Engine::Graphic>(item->background.get());
    // The callback holds a raw pointer, which works because the item and its button are on the
    // same game object and go together.
    button->onClick.Add([item] { item->OnSelect(); });
    // Pressing a card sinks it a little, so a tap reads as a tap before it equips.
    auto* press = root->gameObject()->AddComponent<EquipmentUIButton>();
    // Both events set fixed scales rather than multiplying, so repeated presses cannot shrink the
    // card for good.
    press->downEvents.Add([root] { root->setLocalScale({0.96f, 0.96f, 1.0f}); });
    press->upEvents.Add([root] { root->setLocalScale({1.0f, 1.0f, 1.0f}); });
    return item;
}

}  // namespace

StrikerShopItem* EquipmentCardPrefab::CreateStrikerCard(Engine::Transform* parent, RarityType rarity) {
    auto* item = Card<StrikerShopItem>(std::string("Striker") + RarityName(rarity), parent, rarity);
    auto* root = item->transform();

    auto* level = Parts::Node("Level", root, {104, 48}, {-98, 200});
    Parts::Fill(level, {0.05f, 0.06f, 0.1f, 0.8f})->raycastTarget = false;
    item->currentLevelNumberParent = Engine::Ref<Engine::GameObject>(level->gameObject());
    item->currentLevel = Engine::Ref<Engine::Text>(Caption("LevelText", level, "", {}, {100, 44}, 28, {1, 0.9f, 0.5f, 1}));

    auto* stats = Parts::Node("Stats", root, {290, 120}, {0, -124});
    item->stats = Engine::Ref<Engine::GameObject>(stats->gameObject());
    for (std::size_t i = 0; i < STAT_COUNT; ++i) {
        // Rows are 38 apart around the centre of the stats node: 38, 0 and -38 for the three
        // stats.
        const float y = 38.0f - 38.0f * static_cast<float>(i);
        Caption(std::string("Label") + kStatLabel[i], stats, kStatLabel[i], {-104, y}, {80, 32}, 24, kInk);
        // The glow sits under the bar and reaches one step past its fill.
        item->colorLerpWithCurves[i] = Engine::Ref<Engine::UI::Image>(Bar(std::string("Glow") + kStatLabel[i], stats, {196, 20}, {36, y},
                                                                          {1, 1, 1, 0.85f}));
        // Clears the glow's own track, so only the glow's fill shows around the bar.
        item->colorLerpWithCurves[i]->transform()->parent()->gameObject()->GetComponent<Engine::UI::Image>()->color = Color::clear();
        item->statFills[i] = Engine::Ref<Engine::UI::Image>(Bar(std::string("Bar") + kStatLabel[i], stats, {196, 20}, {36, y}, kStatFill[i]));
        item->statFills[i]->transform()->parent()->gameObject()->GetComponent<Engine::UI::Image>()->color = kBarBack;
    }
    // Drawn after the glows so each bar shows over its glow.
    for (std::size_t i = 0; i < STAT_COUNT; ++i) item->statFills[i]->transform()->parent()->SetAsLastSibling();
    // CardButton sets this pointer, so it is read only after that call.
    Engine::Text* coins = nullptr;
    // Same centre as the card-count bar but 62 high against 40, so it covers the bar while shown.
    item->upgradeButton = Engine::Ref<Engine::Button>(CardButton("Upgrade", root, {0, -205}, {0.13f, 0.62f, 0.30f, 1}, coins));
    item->requiredCoinsText = Engine::Ref<Engine::Text>(coins);
    item->upgradeButton->onClick.Add([item] { item->OnUpgrade(); });
    Engine::Text* gems = nullptr;
    item->unlockButton = Engine::Ref<Engine::Button>(CardButton("Unlock", root, {0, -140}, {0.56f, 0.26f, 0.82f, 1}, gems));
    item->unlockCostText = Engine::Ref<Engine::Text>(gems);
    item->unlockButton->onClick.Add([item] { item->OnBuyButtonClick(); });
    // The overlay and marks go over everything but the buttons.
    item->cardImage->transform()->SetAsLastSibling();
    item->lockImage->transform()->SetAsLastSibling();
    item->usingOrNewImage->transform()->SetAsLastSibling();
    item->upgradeButton->transform()->SetAsLastSibling();
    item->unlockButton->transform()->SetAsLastSibling();
    return item;
}

PuckShopItem* EquipmentCardPrefab::CreatePuckCard(Engine::Transform* parent, RarityType rarity) {
    auto* item = Card<PuckShopItem>(std::string("Puck") + RarityName(rarity), parent, rarity);
    auto* picture = static_cast<RectTransform*>(item->itemImage->transform());
    // The picture grows from 200 to 220 and moves up by 7; the padlock stays at 105.
    picture->setSizeDelta({220, 220});
    picture->setAnchoredPosition({0, 112});
    // Keeps the striker card's order of overlay, padlock and mark, also if more children are added
    // above.
    item->cardImage->transform()->SetAsLastSibling();
    item->lockImage->transform()->SetAsLastSibling();
    item->usingOrNewImage->transform()->SetAsLastSibling();
    return item;
}

}  // namespace Kovra::Verivi
