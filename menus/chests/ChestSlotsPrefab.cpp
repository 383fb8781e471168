/*
 * Builds the chest parts of the home page, four slots in a row and the win chest with its small
 * progress popup, and joins them with the info popup and the opening screen. Each widget is a tree
 * of nodes whose changing parts are handed as references to one component, ChestSlotView or
 * WinChestUI, which then controls them. The info popup has to be made before the slots, because
 * each slot keeps a reference to it. Taps reach the components through references that are tested
 * before the call.
 */
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"
#include "menus/chests/ChestArt.h"
#include "menus/chests/ChestTexts.h"
#include "menus/chests/ChestInfoPopUp.h"
#include "menus/chests/ChestPrefabs.h"
#include "menus/chests/ChestSlotView.h"
#include "menus/chests/RewardsClaimView.h"
#include "menus/chests/WinChestUI.h"

namespace Kovra::Verivi {

namespace {

// Each slot's index is also its position in the chest system's list; a view with no entry there
// shows as empty.
constexpr int kSlotCount = 4;
constexpr Engine::Vector2 kSlotSize{240, 158};
// Measured from centre to centre: with slots 240 wide it leaves gaps of 16.
constexpr float kSlotSpacing = 256.0f;
// Below the play-offline button, along the bottom of the home page.
constexpr float kSlotRowY = -677.0f;
constexpr Engine::Color kReady{0.35f, 0.95f, 0.45f, 1};
constexpr Engine::Color kTime{1.0f, 0.9f, 0.6f, 1};

// With `timeText` the label has two lines, a caption over a time to be filled in later; with null
// it is one larger line in `color`. The node starts inactive, and the slot view activates the one
// that fits the chest's state.
Engine::GameObject* StateLabel(const std::string& name, Engine::RectTransform* slot, const std::string& text, Engine::Color color,
                               Engine::Text** timeText) {
    Engine::RectTransform* node = MenuParts::Node(name, slot, {kSlotSize.x - 20, 64}, {0, -43});
    if (timeText != nullptr) {
        MenuParts::Label("Caption", node, text, {kSlotSize.x - 20, 32}, {0, 15}, 28, HomeScreenParts::kSoftText);
        *timeText = MenuParts::Label("Time", node, "", {kSlotSize.x - 20, 34}, {0, -17}, 30, color);
    } else {
        MenuParts::Label("Caption", node, text, {kSlotSize.x - 20, 50}, {0, -4}, 38, color);
    }
    node->gameObject()->SetActive(false);
    return node->gameObject();
}

}  // namespace

void ChestPrefabs::CreateSlots(Engine::RectTransform* homePage, ChestInfoPopUp* popup) {
    MenuArt art = HomeScreenParts::Art();
    ChestArt chests = ChestArt::Current();
    Engine::RectTransform* row = MenuParts::Node("ChestSlots", homePage, {kSlotSpacing * kSlotCount, kSlotSize.y}, {0, kSlotRowY});
    for (int i = 0; i < kSlotCount; ++i) {
        // Centres the row: (i - 1.5) * 256 gives -384, -128, 128 and 384 for the four slots.
        const float x = (static_cast<float>(i) - (kSlotCount - 1) * 0.5f) * kSlotSpacing;
        Engine::RectTransform* slot = MenuParts::Node(ChestTexts::Prefixed("Slot", i), row, kSlotSize, {x, 0});
        auto* back = MenuParts::Painted(slot, art.Card(static_cast<int>(kSlotSize.x), static_cast<int>(kSlotSize.y),
                                                       HomeScreenParts::kCardFill, HomeScreenParts::kCardBorder),
                                        HomeScreenParts::kCardFill);
        // The background catches the taps for the button added to the same object at the end of
        // the loop.
        back->raycastTarget = true;
        auto* view = slot->gameObject()->AddComponent<ChestSlotView>();
        view->slotIndex = i;
        view->infoPopUp = Engine::Ref<ChestInfoPopUp>(popup);

        // Reaches 8 units past the slot on each side, which is half the gap to the next slot.
        Engine::RectTransform* highlight = MenuParts::Node("Highlight", slot, {kSlotSize.x + 16, kSlotSize.y + 16});
        MenuParts::Painted(highlight, art.Card(static_cast<int>(kSlotSize.x + 16), static_cast<int>(kSlotSize.y + 16),
                                               {1.0f, 0.8f, 0.25f, 0.18f}, HomeScreenParts::kHighlight),
                           {1.0f, 0.8f, 0.25f, 0.4f});
        highlight->gameObject()->SetActive(false);
        view->highlightGo = Engine::Ref<Engine::GameObject>(highlight->gameObject());

        Engine::RectTransform* empty = MenuParts::Node("Empty", slot, {kSlotSize.x - 16, kSlotSize.y - 16});
        MenuParts::Painted(empty, chests.EmptySlot(static_cast<int>(kSlotSize.x - 16), static_cast<int>(kSlotSize.y - 16)),
                           {0.09f, 0.12f, 0.22f, 1});
        MenuParts::Label("Caption", empty, "Empty Slot", {kSlotSize.x - 20, 34}, {0, -46}, 28, HomeScreenParts::kSoftText);
        // The one state object left active here, so a slot looks empty until the view's first
        // refresh.
        view->emptySlotGO = Engine::Ref<Engine::GameObject>(empty->gameObject());

        // Made before the chest picture, which shares its centre and is to lie over it.
        Engine::RectTransform* gold = MenuParts::Node("GoldGlow", slot, {130, 130}, {0, 30});
        MenuParts::Picture(gold, art.SoftGlow(170, {1.0f, 0.8f, 0.3f, 1}), {1, 1, 1, 0.8f});
        gold->gameObject()->SetActive(false);
        view->epicChestAnimation = Engine::Ref<Engine::GameObject>(gold->gameObject());

        // Size and height match ChestSlotView.cpp: its picture size of 92 and the resting height
        // of 30 to which its animation returns. Change them together.
        Engine::RectTransform* picture = MenuParts::Node("Chest", slot, {92, 92}, {0, 30});
        view->chestImage = Engine::Ref<Engine::UI::Image>(MenuParts::Picture(picture, nullptr));
        picture->gameObject()->SetActive(false);

        // Reused for both timed labels, so each result is stored before the next call overwrites
        // it. The ready label has no time and passes null.
        Engine::Text* timeText = nullptr;
        view->chestStoredGO = Engine::Ref<Engine::GameObject>(StateLabel("Stored", slot, "Tap to unlock", kTime, &timeText));
        view->unlockTimeText = Engine::Ref<Engine::Text>(timeText);
        view->chestUnlockingGO = Engine::Ref<Engine::GameObject>(StateLabel("Unlocking", slot, "Unlocking", kTime, &timeText));
        view->unlockTimerText = Engine::Ref<Engine::Text>(timeText);
        view->chestUnlockedGO = Engine::Ref<Engine::GameObject>(StateLabel("Unlocked", slot, "OPEN", kReady, nullptr));

        const Engine::Ref<ChestSlotView> self(view);
        slot->gameObject()->AddComponent<Engine::Button>()->onClick.Add([self] {
            if (self) self->OnSlotClicked();
        });
    }
}

// Returns the component on the widget; the progress popup it refers to is a sibling under the home
// page, not a child of the widget.
WinChestUI* ChestPrefabs::CreateWinChest(Engine::RectTransform* homePage) {
    MenuArt art = HomeScreenParts::Art();
    // Beside the board picture, clear of the logo and the variant buttons.
    Engine::RectTransform* widget = MenuParts::Node("WinChest", homePage, {230, 250}, {370, 390});
    auto* image = MenuParts::Painted(widget, art.Card(230, 250, HomeScreenParts::kCardFill, HomeScreenParts::kCardBorder),
                                     HomeScreenParts::kCardFill);
    image->raycastTarget = true;
    auto* ui = widget->gameObject()->AddComponent<WinChestUI>();
    ui->buttonImage = Engine::Ref<Engine::UI::Image>(
        MenuParts::Picture(MenuParts::Node("Band", widget, {214, 8}, {0, 117}), nullptr, {0.55f, 0.6f, 0.75f, 1}));
    Engine::RectTransform* glow = MenuParts::Node("Claimable", widget, {210, 210}, {0, 30});
    MenuParts::Picture(glow, art.SoftGlow(210, {1.0f, 0.8f, 0.3f, 1}), {1, 1, 1, 0.9f});
    glow->gameObject()->SetActive(false);
    ui->claimableAnimation = Engine::Ref<Engine::GameObject>(glow->gameObject());
    MenuParts::Label("Title", widget, "Win Chest", {220, 36}, {0, 96}, 30, HomeScreenParts::kHeading);
    MenuParts::Picture(MenuParts::Node("Chest", widget, {120, 120}, {0, 12}), ChestArt::Current().Whole(ChestSystem::ChestType::GOLD, 120));

    Engine::RectTransform* bar = MenuParts::Node("Progress", widget, {190, 40}, {0, -82});
    MenuParts::Picture(bar, nullptr, {0.05f, 0.07f, 0.13f, 1});
    auto* fill = MenuParts::Picture(MenuParts::Fill("Fill", bar), nullptr, {1.0f, 0.75f, 0.2f, 1});
    // Filled and horizontal let the fill amount set how much of the bar's width is drawn, so
    // progress is a fraction from 0 to 1 and the bar needs no resizing.
    fill->type = Engine::ImageType::Filled;
    fill->fillMethod = Engine::FillMethod::Horizontal;
    fill->setFillAmount(0.0f);
    ui->progressFillBar = Engine::Ref<Engine::UI::Image>(fill);
    ui->progressText = Engine::Ref<Engine::Text>(MenuParts::Label("Count", bar, "", {190, 40}, {0, 1}, 28));
    ui->progressBarGO = Engine::Ref<Engine::GameObject>(bar->gameObject());
    // Sits at the same height as the progress bar, so the two would overlap if both were shown;
    // the component holds a reference to each.
    ui->claimText = Engine::Ref<Engine::Text>(MenuParts::Label("Claim", widget, "CLAIM!", {210, 44}, {0, -82}, 36, {0.35f, 0.95f, 0.45f, 1}));

    // The small progress popup a tap before the goal shows; a tap anywhere on it closes it.
    Engine::RectTransform* popup = MenuParts::Node("WinChestPopUp", homePage, {620, 300}, {0, 200});
    auto* back = MenuParts::Painted(popup, art.Card(620, 300, {0.14f, 0.17f, 0.27f, 1}, HomeScreenParts::kHighlight),
                                    {0.14f, 0.17f, 0.27f, 1});
    // Makes the whole 620 by 300 card take the tap that closes it.
    back->raycastTarget = true;
    MenuParts::Label("Text", popup, "Win matches to fill the chest!", {580, 50}, {0, 80}, 34, HomeScreenParts::kHeading);
    Engine::RectTransform* popBar = MenuParts::Node("Progress", popup, {460, 50}, {0, -10});
    MenuParts::Picture(popBar, nullptr, {0.05f, 0.07f, 0.13f, 1});
    auto* popFill = MenuParts::Picture(MenuParts::Fill("Fill", popBar), nullptr, {1.0f, 0.75f, 0.2f, 1});
    popFill->type = Engine::ImageType::Filled;
    popFill->fillMethod = Engine::FillMethod::Horizontal;
    ui->popUpProgressFillBar = Engine::Ref<Engine::UI::Image>(popFill);
    ui->popUpProgressText = Engine::Ref<Engine::Text>(MenuParts::Label("Count", popBar, "", {460, 50}, {0, 1}, 32));
    MenuParts::Label("Close", popup, "Tap to close", {580, 36}, {0, -100}, 28, HomeScreenParts::kSoftText);
    const Engine::Ref<Engine::GameObject> popupObject(popup->gameObject());
    // Closing just deactivates the object, without going through WinChestUI, so the popup is kept
    // and can be activated again.
    popup->gameObject()->AddComponent<Engine::Button>()->onClick.Add([popupObject] {
        if (popupObject) popupObject->SetActive(false);
    });
    popup->gameObject()->SetActive(false);
    ui->winChestPopUp = popupObject;

    const Engine::Ref<WinChestUI> self(ui);
    widget->gameObject()->AddComponent<Engine::Button>()->onClick.Add([self] {
        if (self) self->OnWinChestButtonClicked();
    });
    return ui;
}

ChestScreens ChestPrefabs::Create(Engine::RectTransform* homePage, Engine::Transform* popupParent) {
    ChestScreens screens;
    // Both full screens are built with no parent given and then moved under `popupParent`, apart
    // from the widgets that are made directly on the home page.
    screens.infoPopUp = CreateInfoPopUp();
    screens.infoPopUp->transform()->SetParent(popupParent, false);
    screens.rewardsClaimView = CreateOpeningScreen();
    screens.rewardsClaimView->transform()->SetParent(popupParent, false);
    // Needs the info popup made above, since the slots store the pointer as they are built.
    CreateSlots(homePage, screens.infoPopUp);
    screens.winChestUI = CreateWinChest(homePage);
    return screens;
}

}  // namespace Kovra::Verivi
