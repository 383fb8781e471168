/*
 * Builds the chest info popup: heading, picture, contents, guaranteed cards, unlock time and a row
 * of action buttons. The changing pieces are stored as references on the ChestInfoPopUp component,
 * which fills them in and chooses what to show. Two helpers make the repeated parts, an action
 * button and a column of the contents. Button taps go back to the popup's own handlers through a
 * checked reference. Several action buttons share one spot, so no more than one of the left-hand
 * ones should be active at a time.
 */
#include "core/account/LocalizationManager.h"
#include "engine/object/GameObject.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"
#include "menus/chests/ChestInfoPopUp.h"
#include "menus/chests/ChestPrefabs.h"
#include "menus/popups/PopupFrame.h"

namespace Kovra::Verivi {

namespace {

constexpr Engine::Vector2 kCardSize{900, 1120};
constexpr Engine::Vector2 kButtonSize{380, 130};
constexpr Engine::Color kGreen{0.16f, 0.6f, 0.34f, 1};
constexpr Engine::Color kBlue{0.2f, 0.45f, 0.85f, 1};
constexpr Engine::Color kPurple{0.55f, 0.3f, 0.85f, 1};
constexpr Engine::Color kGemButton{0.15f, 0.55f, 0.6f, 1};

// A button of the popup with its caption over a line that the popup fills (a time or a price).
Engine::GameObject* ActionButton(MenuArt& art, const std::string& name, Engine::Transform* parent, const std::string& caption,
                                 Engine::Color color, Engine::Vector2 at, Engine::Text** line, void (ChestInfoPopUp::*handler)(),
                                 ChestInfoPopUp* popup) {
    Engine::Button* button = MenuParts::PillButton(art, name, parent, "", kButtonSize, at, color);
    Engine::Transform* node = button->transform();
    // With a second line the caption moves up to 24 and the line takes -26; alone it sits near the
    // middle at 3. A null `line` means no second label, and the caller's variable is then left as
    // it was.
    MenuParts::Label("Caption", node, caption, {kButtonSize.x - 20, 44}, {0, line != nullptr ? 24.0f : 3.0f}, 36);
    if (line != nullptr) *line = MenuParts::Label("Line", node, "", {kButtonSize.x - 20, 40}, {0, -26}, 32, {1.0f, 0.92f, 0.6f, 1});
    const Engine::Ref<ChestInfoPopUp> self(popup);
    button->onClick.Add([self, handler] {
        // One lambda serves all the action buttons: `handler` is a pointer to a member, called on
        // the popup with ->*, and if the popup is gone the tap does nothing.
        if (ChestInfoPopUp* p = self.get()) (p->*handler)();
    });
    // Starts inactive, so a button stays out of sight until the popup activates the object
    // returned here.
    button->gameObject()->SetActive(false);
    return button->gameObject();
}

// One of the contents: a picture over its amount.
Engine::Text* Content(Engine::RectTransform* parent, const std::string& name, Engine::SpritePtr icon, Engine::Color tint, float x) {
    Engine::RectTransform* node = MenuParts::Node(name, parent, {240, 200}, {x, 0});
    MenuParts::Picture(MenuParts::Node("Icon", node, {110, 110}, {0, 35}), std::move(icon), tint);
    return MenuParts::Label("Amount", node, "", {240, 60}, {0, -60}, 44, HomeScreenParts::kHeading);
}

}  // namespace

ChestInfoPopUp* ChestPrefabs::CreateInfoPopUp() {
    MenuArt art = HomeScreenParts::Art();
    PopupFrame frame = PopupFrame::Make("ChestInfoPopUp", "", kInfoPopUpSortingOrder, kCardSize);
    auto* popup = frame.root->gameObject()->AddComponent<ChestInfoPopUp>();
    popup->popUpInOut = Engine::Ref<PopUpInOutAnimation>(frame.animation);
    Engine::RectTransform* card = frame.card;

    Engine::RectTransform* heading = MenuParts::Node("Heading", card, {830, 160}, {0, 450});
    popup->chestNameText = Engine::Ref<Engine::Text>(MenuParts::Label("ChestName", heading, "", {830, 55}, {0, 30}, 42, HomeScreenParts::kHeading));
    popup->roomNameText = Engine::Ref<Engine::Text>(MenuParts::Label("RoomName", heading, "", {830, 44}, {0, -30}, 32, HomeScreenParts::kSoftText));
    popup->headingChestImage = Engine::Ref<Engine::UI::Image>(MenuParts::Picture(MenuParts::Node("ChestPicture", card, {240, 240}, {0, 230}), nullptr));

    Engine::RectTransform* contents = MenuParts::Node("Contents", card, {830, 200}, {0, 20});
    // Three 240-wide columns at -280, 0 and 280 leave gaps of 40 and run from -400 to 400, inside
    // the 830 of the row.
    popup->coinsText = Engine::Ref<Engine::Text>(Content(contents, "Coins", art.Coin(110), Engine::Color::white(), -280));
    popup->gemsText = Engine::Ref<Engine::Text>(Content(contents, "Gems", art.Gem(110), Engine::Color::white(), 0));
    popup->cardsText = Engine::Ref<Engine::Text>(Content(contents, "Cards", art.BagIcon(110), {0.75f, 0.85f, 1.0f, 1}, 280));

    Engine::RectTransform* guaranteed = MenuParts::Node("Guaranteed", card, {830, 70}, {0, -130});
    MenuParts::Label("Caption", guaranteed, "Guaranteed:", {300, 60}, {-240, 0}, 34, HomeScreenParts::kSoftText);
    // The caption ends at -240 + 150 = -90, where the rare pill begins (20 - 110); the epic pill
    // begins at 160, 30 past the end of the rare one. A wider pill means moving its neighbours.
    Engine::RectTransform* rare = MenuParts::Node("Rare", guaranteed, {220, 60}, {20, 0});
    MenuParts::Painted(rare, art.Pill(220, 60, kBlue), kBlue);
    popup->rareCardAmountText = Engine::Ref<Engine::Text>(MenuParts::Label("Amount", rare, "", {220, 60}, {0, 2}, 30));
    Engine::RectTransform* epic = MenuParts::Node("Epic", guaranteed, {220, 60}, {270, 0});
    MenuParts::Painted(epic, art.Pill(220, 60, kPurple), kPurple);
    popup->epicCardAmountText = Engine::Ref<Engine::Text>(MenuParts::Label("Amount", epic, "", {220, 60}, {0, 2}, 30));
    // The row and its two pills are stored apart, so one pill can be hidden while the other stays,
    // or the row as a whole.
    popup->guaranteedCardsGO = Engine::Ref<Engine::GameObject>(guaranteed->gameObject());
    popup->rareCardGO = Engine::Ref<Engine::GameObject>(rare->gameObject());
    popup->epicCardGO = Engine::Ref<Engine::GameObject>(epic->gameObject());

    Engine::RectTransform* timer = MenuParts::Node("UnlockingTakes", card, {830, 70}, {0, -230});
    MenuParts::Label("Caption", timer, "Unlocks in", {300, 60}, {-150, 0}, 34, HomeScreenParts::kSoftText);
    popup->unlockingTakesTimerText = Engine::Ref<Engine::Text>(MenuParts::Label("Time", timer, "", {300, 60}, {120, 0}, 42, HomeScreenParts::kHeading));
    popup->unlockingTakesTimerGO = Engine::Ref<Engine::GameObject>(timer->gameObject());

    Engine::RectTransform* buttons = MenuParts::Node("Buttons", card, {830, 150}, {0, -400});
    // Shared by the calls below: each call given &line overwrites it, so the pointer must be
    // stored on the popup before the next such call.
    Engine::Text* line = nullptr;
    popup->startUnlockingButton = Engine::Ref<Engine::GameObject>(ActionButton(art, "StartUnlocking", buttons, "Start Unlock", kGreen, {-200, 0}, &line,
                                                                               &ChestInfoPopUp::OnStartUnlockingButtonClicked, popup));
    popup->startUnlockingTimeText = Engine::Ref<Engine::Text>(line);
    popup->unlockInParallelButton = Engine::Ref<Engine::GameObject>(ActionButton(art, "UnlockInParallel", buttons, "Watch Ad: Unlock", kBlue, {-200, 0},
                                                                                 &line, &ChestInfoPopUp::OnUnlockInParallelButtonClicked, popup));
    popup->unlockInParallelTimeText = Engine::Ref<Engine::Text>(line);
    // No second line here, so `line` keeps its old value. The time in the caption is literal text,
    // not worked out from a value.
    popup->skipTimeButton = Engine::Ref<Engine::GameObject>(ActionButton(art, "SkipTime", buttons, "Watch Ad: -1:30:00", kBlue, {-200, 0}, nullptr,
                                                                         &ChestInfoPopUp::OnSkipTimeButtonClicked, popup));
    popup->openNowWithAdButton = Engine::Ref<Engine::GameObject>(ActionButton(art, "OpenWithAd", buttons, "Watch Ad: Open", kBlue, {-200, 0}, nullptr,
                                                                              &ChestInfoPopUp::OnOpenWithAdButtonClicked, popup));
    popup->openNowGemsButton = Engine::Ref<Engine::GameObject>(ActionButton(art, "OpenNowGems", buttons, "Open Now", kGemButton, {200, 0}, &line,
                                                                            &ChestInfoPopUp::OnUnlockWithGemsButtonClicked, popup));
    popup->openNowGemsText = Engine::Ref<Engine::Text>(line);
    // Here `line` still points at the price label. The icon covers x from -90 to -50, and the
    // label's centre moves to 20 to make room for it.
    MenuParts::Picture(MenuParts::Node("GemIcon", popup->openNowGemsButton->transform(), {40, 40}, {-70, -26}), art.Gem(40));
    static_cast<Engine::RectTransform*>(line->transform())->setAnchoredPosition({20, -26});
    // The note takes the same place as the left-hand buttons, so it has to replace them, not join
    // them.
    Engine::Text* note = MenuParts::Label("AnotherChestUnlocking", buttons, "Another chest is unlocking", {380, 100}, {-200, 0}, 30,
                                          HomeScreenParts::kSoftText);
    note->gameObject()->SetActive(false);
    popup->anotherChestUnlocking = Engine::Ref<Engine::GameObject>(note->gameObject());

    // Half the card less 70 gives (380, 490); the button is 90 wide, so 25 units stay free to the
    // card's top and right edges.
    Engine::Button* close = MenuParts::PillButton(art, "Close", card, "X", {90, 90}, {kCardSize.x * 0.5f - 70, kCardSize.y * 0.5f - 70},
                                                  {0.75f, 0.25f, 0.25f, 1});
    const Engine::Ref<ChestInfoPopUp> self(popup);
    close->onClick.Add([self] {
        if (self) self->OnCloseButtonClicked();
    });
    frame.Finish();
    return popup;
}

}  // namespace Kovra::Verivi
