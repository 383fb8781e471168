/*
 * Builds the chest opening screen in one call: a dark full-screen backdrop, the chest in three
 * moving parts, the places the cards go to, and the buttons that come after. Three components on
 * the root object share the work and hold references to one another and to the pieces made here.
 * Taps on the chest and on Collect go through the tap controller, while Open Again goes straight
 * to the main one. Nothing is played here, and the card count, the cost and the chest pictures are
 * left to be filled in later.
 */
#include <string>

#include "core/account/LocalizationManager.h"
#include "core/account/ScreenParts.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"
#include "menus/chests/ChestAnimationController.h"
#include "menus/chests/ChestTexts.h"
#include "menus/chests/ChestCardPrefab.h"
#include "menus/chests/ChestClipPlayer.h"
#include "menus/chests/ChestPrefabs.h"
#include "menus/chests/MainChestAnimationController.h"
#include "menus/chests/RewardsClaimView.h"
#include "menus/popups/HideOnFirstWake.h"

namespace Kovra::Verivi {

namespace {

constexpr float kChestY = -380.0f;
constexpr float kChestWidth = 420.0f;
// The spread: three columns, three rows above the chest.
constexpr int kColumns = 3;
// Has to stay kColumns times the three rows, 3 x 3 = 9; the height of the spread below also counts
// on three rows.
constexpr int kPlaces = 9;
constexpr float kColumnStep = 310.0f;
constexpr float kRowStep = 395.0f;
constexpr float kTopRowY = 640.0f;

}  // namespace

RewardsClaimView* ChestPrefabs::CreateOpeningScreen() {
    MenuArt art = HomeScreenParts::Art();
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("RewardsClaimView");
    auto* root = static_cast<Engine::RectTransform*>(object->transform());
    root->setAnchorMin({0, 0});
    root->setAnchorMax({1, 1});
    object->AddComponent<Engine::Canvas>()->sortingOrder = kOpeningSortingOrder;
    auto* view = object->AddComponent<RewardsClaimView>();
    auto* main = object->AddComponent<MainChestAnimationController>();
    auto* taps = object->AddComponent<ChestAnimationController>();
    // All three components exist before any is wired, since the links run both ways: the view and
    // the main controller hold each other, and the tap controller holds both.
    view->mainChestAnimationController = Engine::Ref<MainChestAnimationController>(main);
    main->claimView = Engine::Ref<RewardsClaimView>(view);
    taps->mainChestAnimationController = Engine::Ref<MainChestAnimationController>(main);
    taps->claimView = Engine::Ref<RewardsClaimView>(view);
    const Engine::Ref<ChestAnimationController> tapper(taps);

    // The whole screen is dark and swallows taps off the chest.
    Engine::RectTransform* back = MenuParts::Fill("Backdrop", root);
    auto* backImage = MenuParts::Painted(back, art.Backdrop(540, 960), {0.04f, 0.05f, 0.1f, 1});
    backImage->color = {0.55f, 0.55f, 0.7f, 1};
    backImage->raycastTarget = true;

    // The chest: its light, its body and its lid, moved by the clip player.
    Engine::RectTransform* chest = MenuParts::Node("Chest", root, {kChestWidth, kChestWidth}, {0, kChestY});
    auto* player = chest->gameObject()->AddComponent<ChestClipPlayer>();
    Engine::RectTransform* burst = MenuParts::Node("Burst", chest, {480, 480}, {0, 40});
    auto* burstImage = MenuParts::Picture(burst, nullptr, {1, 1, 1, 0});
    // Body and lid are sized as shares of the 420 width. The body is 218.4 tall and centred at
    // -109.2, so its top edge lies at 0; the lid is 201.6 tall and centred at 96.8, so its bottom
    // edge lies at -4. They overlap by 4 units, which leaves no gap at the seam.
    Engine::RectTransform* body = MenuParts::Node("Body", chest, {kChestWidth, kChestWidth * 0.52f}, {0, -kChestWidth * 0.26f});
    auto* bodyImage = MenuParts::Picture(body, nullptr);
    bodyImage->raycastTarget = true;
    Engine::RectTransform* lid = MenuParts::Node("Lid", chest, {kChestWidth, kChestWidth * 0.48f}, {0, kChestWidth * 0.24f - 4});
    auto* lidImage = MenuParts::Picture(lid, nullptr);
    lidImage->raycastTarget = true;
    player->AddPart(body, nullptr);
    player->AddPart(lid, lidImage);
    player->AddPart(burst, burstImage);
    player->clips = ChestClipPlayer::ChestClips();
    main->kitBagGraphic = Engine::Ref<ChestClipPlayer>(player);
    main->chestBody = Engine::Ref<Engine::UI::Image>(bodyImage);
    main->chestLid = Engine::Ref<Engine::UI::Image>(lidImage);
    main->blastPS = Engine::Ref<Engine::UI::Image>(burstImage);
    auto* chestTap = body->gameObject()->AddComponent<Engine::Button>();
    // Body and lid are separate pictures that each catch taps, so each needs its own button; both
    // call the same handler. The reference is tested at the tap, so a controller that is gone is
    // passed over.
    chestTap->onClick.Add([tapper] {
        if (tapper) tapper->PlayClickAnimation();
    });
    main->tapButton = Engine::Ref<Engine::Button>(chestTap);
    auto* lidTap = lid->gameObject()->AddComponent<Engine::Button>();
    lidTap->onClick.Add([tapper] {
        if (tapper) tapper->PlayClickAnimation();
    });
    main->tapButtonT = Engine::Ref<Engine::Button>(lidTap);

    // How many cards are still inside, on a badge at the chest's corner.
    Engine::RectTransform* badge = MenuParts::Node("CardsLeft", root, {96, 96}, {kChestWidth * 0.42f, kChestY + 120});
    // The badge hangs from the root, not from the chest, so the clips that move the chest's parts
    // leave the count in place.
    MenuParts::Picture(badge, art.Dot(96), {0.85f, 0.2f, 0.25f, 1});
    view->cardNumberText = Engine::Ref<Engine::Text>(MenuParts::Label("Count", badge, "", {96, 96}, {0, 2}, 50));

    Engine::RectTransform* intro = MenuParts::Node("CardIntro", root, {ChestCardPrefab::kWidth, ChestCardPrefab::kHeight}, {0, 260});
    view->cardIntroAnimParent = Engine::Ref<Engine::RectTransform>(intro);
    Engine::RectTransform* spread = MenuParts::Node("Spread", root, {kColumnStep * kColumns, kRowStep * 3});
    for (int p = 0; p < kPlaces; ++p) {
        // Column is the remainder and row the quotient of p by 3, so places run left to right from
        // the top. Place 5 gives column 2 and row 1: x = (2 - 1) * 310 = 310 and y = 640 - 395 =
        // 245. The last, place 8, lies at 310, -150.
        const float x = (static_cast<float>(p % kColumns) - 1.0f) * kColumnStep;
        const float y = kTopRowY - static_cast<float>(p / kColumns) * kRowStep;
        Engine::RectTransform* place = MenuParts::Node(ChestTexts::Prefixed("Place", p), spread, {ChestCardPrefab::kWidth, ChestCardPrefab::kHeight}, {x, y});
        place->gameObject()->SetActive(false);
        // Added in loop order, so entry p is place p.
        view->cardFinalAnimParent.emplace_back(place);
    }

    view->repeatedCardsRewardText = Engine::Ref<Engine::Text>(
        MenuParts::Label("RepeatedCards", root, "", {1000, 60}, {0, 20}, 38, {1.0f, 0.85f, 0.35f, 1}));
    view->repeatedCardsRewardText->gameObject()->SetActive(false);
    Engine::Text* hint = MenuParts::Label("TapHint", root, LocalizationManager::Translate("Tap the chest!"), {800, 70}, {0, -720}, 46,
                                          HomeScreenParts::kSoftText);
    hint->gameObject()->SetActive(false);
    main->tapHint = Engine::Ref<Engine::GameObject>(hint->gameObject());

    Engine::Button* another = MenuParts::PillButton(art, "OpenAnother", root, "", {520, 130}, {-130, -800}, {0.15f, 0.55f, 0.6f, 1});
    MenuParts::Label("Caption", another->transform(), LocalizationManager::Translate("Open Again"), {500, 44}, {0, 24}, 38);
    MenuParts::Picture(MenuParts::Node("GemIcon", another->transform(), {44, 44}, {-50, -28}), art.Gem(44));
    main->costAmountText = Engine::Ref<Engine::Text>(MenuParts::Label("Cost", another->transform(), "", {160, 44}, {30, -28}, 36,
                                                                        {1.0f, 0.92f, 0.6f, 1}));
    // Off in two ways, not interactable here and inactive below; the controller gets the button
    // and its object as separate references and can undo each by itself.
    another->interactable = false;
    const Engine::Ref<MainChestAnimationController> mainRef(main);
    another->onClick.Add([mainRef] {
        if (mainRef) mainRef->OnOpenAnotherChest();
    });
    another->gameObject()->SetActive(false);
    main->buttonOpenAnotherChest = Engine::Ref<Engine::GameObject>(another->gameObject());
    main->openAnotherButton = Engine::Ref<Engine::Button>(another);

    Engine::Button* close = MenuParts::PillButton(art, "Close", root, LocalizationManager::Translate("Collect"), {300, 130}, {300, -800},
                                                  {0.16f, 0.6f, 0.34f, 1});
    // Collect hides nothing itself; it asks the tap controller to stop.
    close->onClick.Add([tapper] {
        if (tapper) tapper->StopAnimation();
    });
    close->gameObject()->SetActive(false);
    main->closeButton = Engine::Ref<Engine::GameObject>(close->gameObject());

    object->AddComponent<HideOnFirstWake>();
    return view;
}

}  // namespace Kovra::Verivi
