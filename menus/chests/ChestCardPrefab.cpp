/*
 * Builds the reward cards of the opening screen as node trees in code and hands back the card
 * component with its references filled in. Create screens the reward kind, picks the component,
 * and has Common lay out the glow, frame, name and picture shared by both card families. Currency
 * cards then gain an amount label, while item cards gain the rarity, level and progress widgets
 * and, for epics, a sparkle. Veil comes last so that it lies over the finished face. The name,
 * amount, rarity and count labels start empty, so the card has to be given its contents
 * afterwards.
 */
#include "menus/chests/ChestCardPrefab.h"

#include "core/account/LocalizationManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"
#include "menus/chests/CardRevealGlowAnimation.h"
#include "menus/chests/CurrencyCard.h"
#include "menus/chests/PuckCards.h"
#include "menus/chests/StrikerCards.h"

namespace Kovra::Verivi {

namespace {

constexpr Engine::Color kName{1.0f, 0.95f, 0.85f, 1};
constexpr Engine::Color kBarBack{0.05f, 0.07f, 0.13f, 1};
constexpr Engine::Color kBarFill{0.3f, 0.85f, 0.45f, 1};

// The currency kinds are tested first, so the rarity passed along with coins or gems has no
// effect. The default covers STANDARD as well as a rarity without a colour of its own.
Engine::Color FrameColor(RewardType kind, RarityType rarity) {
    if (kind == RewardType::COINS) return {0.85f, 0.62f, 0.16f, 1};
    if (kind == RewardType::GEMS) return {0.2f, 0.65f, 0.5f, 1};
    switch (rarity) {
        case RarityType::RARE: return {0.2f, 0.45f, 0.9f, 1};
        case RarityType::EPIC: return {0.62f, 0.28f, 0.85f, 1};
        default: return {0.45f, 0.5f, 0.6f, 1};
    }
}

// Whatever is not STRIKER_CARDS is looked up as a puck, so currency rewards must be kept out by
// the caller. With no catalogue the item counts as STANDARD, which gives the plain frame and no
// sparkle.
RarityType RarityOf(const ChestRewardCard& reward) {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    if (catalogue == nullptr) return RarityType::STANDARD;
    return reward.typeOfReward == RewardType::STRIKER_CARDS ? catalogue->GetStrikerRarity(reward.inventoryRewardId)
                                                            : catalogue->GetPuckRarity(reward.inventoryRewardId);
}

// The frame, glow, picture and name every card has.
void Common(BaseCard* card, MenuArt& art, Engine::RectTransform* root, Engine::Color frame) {
    // Added before the face so that it lies behind it. At 430 by 530 it reaches 80 units past each
    // edge of the 270 by 370 card, and that rim is the part that shows.
    Engine::RectTransform* glowNode = MenuParts::Node("Glow", root, {ChestCardPrefab::kWidth + 160, ChestCardPrefab::kHeight + 160});
    // Opacity 0 keeps the glow invisible until something raises it.
    auto* glowImage = MenuParts::Picture(glowNode, art.SoftGlow(256, Engine::Color::white()), {1.0f, 0.85f, 0.4f, 0.0f});
    auto* glow = root->gameObject()->AddComponent<CardRevealGlowAnimation>();
    glow->glow = Engine::Ref<Engine::UI::Image>(glowImage);
    // Halfway from the frame colour to white, so the glow keeps the hue but is brighter: the rare
    // frame {0.2, 0.45, 0.9} gives {0.6, 0.725, 0.95}.
    glow->glowColor = {frame.r * 0.5f + 0.5f, frame.g * 0.5f + 0.5f, frame.b * 0.5f + 0.5f, 1};
    card->glow = Engine::Ref<CardRevealGlowAnimation>(glow);
    const Engine::Vector2 size{ChestCardPrefab::kWidth, ChestCardPrefab::kHeight};
    Engine::RectTransform* face = MenuParts::Node("Face", root, size);
    MenuParts::Painted(face, art.Card(static_cast<int>(size.x), static_cast<int>(size.y), HomeScreenParts::kCardFill, frame),
                       HomeScreenParts::kCardFill);
    // The band's centre is at 185 - 43 = 142 and its top at 177, which leaves 8 units of frame
    // above it, the same as at its sides. The name label below uses the same centre, so the two
    // must move together.
    MenuParts::Painted(MenuParts::Node("Band", face, {size.x - 16, 70}, {0, size.y * 0.5f - 43}),
                       art.Card(static_cast<int>(size.x - 16), 70, frame, frame), frame);
    // The card and its glow animation share this one group. It sits on the root, so its opacity
    // acts on the face and the veil together.
    auto* group = root->gameObject()->AddComponent<Engine::CanvasGroup>();
    card->cardCanvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
    glow->canvasGroup = Engine::Ref<Engine::CanvasGroup>(group);
    card->itemName = Engine::Ref<Engine::Text>(MenuParts::Label("Name", face, "", {size.x - 24, 56}, {0, size.y * 0.5f - 43}, 32, kName));
    card->itemImage = Engine::Ref<Engine::UI::Image>(MenuParts::Picture(MenuParts::Node("Picture", face, {170, 170}, {0, 40}), nullptr));
}

// Covers the whole card with a question mark and an advert button. The node is kept in
// watchAdRewardParent so that the card can show or hide the veil as one piece.
void Veil(BaseCard* card, MenuArt& art, Engine::RectTransform* root) {
    Engine::RectTransform* veil = MenuParts::Node("WatchAd", root, {ChestCardPrefab::kWidth, ChestCardPrefab::kHeight});
    auto* dim = MenuParts::Painted(veil, art.Card(static_cast<int>(ChestCardPrefab::kWidth), static_cast<int>(ChestCardPrefab::kHeight),
                                                  {0.04f, 0.05f, 0.1f, 0.92f}, {1.0f, 0.8f, 0.25f, 1}),
                                   {0.04f, 0.05f, 0.1f, 0.92f});
    // Lets the veil itself take taps, so they do not fall through to what lies beneath it.
    dim->raycastTarget = true;
    MenuParts::Label("Question", veil, "?", {200, 160}, {0, 60}, 130, {1.0f, 0.8f, 0.25f, 1});
    Engine::Button* watch = MenuParts::PillButton(art, "Watch", veil, LocalizationManager::Translate("Watch Ad"), {220, 76}, {0, -110},
                                                  {0.16f, 0.6f, 0.34f, 1});
    // The handler holds a Ref and tests it on each click, so a click after the card is destroyed
    // does nothing.
    const Engine::Ref<BaseCard> self(card);
    watch->onClick.Add([self] {
        if (self) self->OnWatchAdReward();
    });
    card->watchAdRewardParent = Engine::Ref<Engine::GameObject>(veil->gameObject());
    veil->gameObject()->SetActive(false);
}

// Adds the widgets only item cards have. Count is a child of the bar, so hiding progressParent
// hides the bar, fill and count at once, while rarity, pieces and level hang on the face and stay.
void Progress(ItemCardParts& parts, Engine::RectTransform* face) {
    parts.itemRarity = Engine::Ref<Engine::Text>(MenuParts::Label("Rarity", face, "", {240, 36}, {0, -64}, 28, {0.8f, 0.85f, 0.95f, 1}));
    parts.numberOfCardsText = Engine::Ref<Engine::Text>(MenuParts::Label("Pieces", face, "", {120, 50}, {80, 110}, 38, {1, 1, 1, 1}));
    Engine::RectTransform* bar = MenuParts::Node("Progress", face, {230, 40}, {0, -120});
    MenuParts::Picture(bar, nullptr, kBarBack);
    // Created before the Count label so that the number is drawn over the fill. It starts at 0, an
    // empty bar.
    auto* fill = MenuParts::Picture(MenuParts::Fill("Fill", bar), nullptr, kBarFill);
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->setFillAmount(0.0f);
    parts.progressParent = Engine::Ref<Engine::GameObject>(bar->gameObject());
    parts.cardAmountFillImage = Engine::Ref<Engine::UI::Image>(fill);
    parts.currentAmountOfCards = Engine::Ref<Engine::Text>(MenuParts::Label("Count", bar, "", {230, 40}, {0, 1}, 28, {1, 1, 1, 1}));
    parts.currentLevel = Engine::Ref<Engine::Text>(MenuParts::Label("Level", face, "", {100, 40}, {-80, 110}, 28, {1.0f, 0.85f, 0.4f, 1}));
}

}  // namespace

BaseCard* ChestCardPrefab::Create(const ChestRewardCard& reward, Engine::RectTransform* parent) {
    MenuArt art = HomeScreenParts::Art();
    const RewardType kind = reward.typeOfReward;
    // Rejected before a node is made, so a null result leaves nothing behind under the parent.
    if (kind != RewardType::COINS && kind != RewardType::GEMS && kind != RewardType::STRIKER_CARDS && kind != RewardType::PUCK_CARDS) {
        return nullptr;
    }
    Engine::RectTransform* root = MenuParts::Node("Card", parent, {kWidth, kHeight});
    const bool currency = kind == RewardType::COINS || kind == RewardType::GEMS;
    const RarityType rarity = currency ? RarityType::STANDARD : RarityOf(reward);
    BaseCard* card = nullptr;
    if (currency) {
        auto* c = root->gameObject()->AddComponent<CurrencyCard>();
        Common(c, art, root, FrameColor(kind, rarity));
        // Find relies on the node name given in Common, so Common has to run first and the two
        // names must stay equal.
        c->amountText = Engine::Ref<Engine::Text>(MenuParts::Label("Amount", root->Find("Face"), "", {240, 70}, {0, -110}, 54, kName));
        card = c;
    } else {
        // Both choices are cast to ItemCard, the type that owns the parts, so the rest of the
        // branch serves strikers and pucks alike.
        ItemCard* item = kind == RewardType::STRIKER_CARDS ? static_cast<ItemCard*>(root->gameObject()->AddComponent<StrikerCards>())
                                                           : static_cast<ItemCard*>(root->gameObject()->AddComponent<PuckCards>());
        Common(item, art, root, FrameColor(kind, rarity));
        auto* face = static_cast<Engine::RectTransform*>(root->Find("Face"));
        Progress(item->parts, face);
        // The sparkle shares the picture's centre, and at 220 against 170 it shows 25 units around
        // it. It is made after the picture, so it must be moved to first sibling to lie behind it.
        if (rarity == RarityType::EPIC) {
            Engine::RectTransform* sparkle = MenuParts::Node("EpicSparkle", face, {220, 220}, {0, 40});
            MenuParts::Picture(sparkle, art.SoftGlow(220, {0.85f, 0.5f, 1.0f, 1}), {1, 1, 1, 0.7f});
            sparkle->SetAsFirstSibling();
            item->parts.epicParticleSystem = Engine::Ref<Engine::GameObject>(sparkle->gameObject());
        }
        card = item;
    }
    Veil(card, art, root);
    return card;
}

}  // namespace Kovra::Verivi
