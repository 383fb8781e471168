/*
 * Builds the level-up popup: a star with the level number, two buttons offering gems, and the gem
 * flight towards the counter passed in. The LevelUpView on the frame's root keeps references to
 * these parts and handles both presses. The frame is finished last, once the content and the
 * view's fields are in place.
 */
#include "engine/object/GameObject.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"
#include "menus/popups/PopupFrame.h"

namespace Kovra::Verivi::HomeScreenParts {

namespace {

constexpr Engine::Color kClaimColor{0.16f, 0.6f, 0.34f, 1.0f};
constexpr Engine::Color kAdColor{0.62f, 0.32f, 0.85f, 1.0f};

}  // namespace

::LevelUpView* BuildLevelUpPopup(Engine::Transform* gemCounter) {
    MenuArt art = Art();
    PopupFrame frame = PopupFrame::Make("LevelUpView", "Level Up!", 85, {880, 900});
    auto* view = frame.root->gameObject()->AddComponent<::LevelUpView>();
    view->popUpInOut = Engine::Ref<PopUpInOutAnimation>(frame.animation);
    Engine::RectTransform* star = MenuParts::Node("Level", frame.card, {300, 300}, {0, 120});
    MenuParts::Picture(star, art.StarIcon(300), kHighlight);
    // The "2" is just the starting text; the view keeps the label so the number can be replaced.
    view->levelIndex = Engine::Ref<Engine::Text>(MenuParts::Label("Text", star, "2", {160, 110}, {0, -14}, 88, {0.25f, 0.14f, 0.02f, 1}));
    MenuParts::Label("Reward", frame.card, "Your reward", {760, 60}, {0, -90}, 40, kSoftText);
    const Engine::Ref<::LevelUpView> self(view);
    Engine::Button* claim = MenuParts::PillButton(art, "Claim", frame.card, "+10 Gems", {360, 110}, {-190, -250}, kClaimColor);
    claim->onClick.Add([self] {
        if (self) self->OnClaimButtonClicked();
    });
    Engine::Button* ad = MenuParts::PillButton(art, "WatchAd", frame.card, "+15 Gems", {360, 110}, {190, -250}, kAdColor);
    ad->onClick.Add([self] {
        if (self) self->OnAdButtonClicked();
    });
    view->claimButton = Engine::Ref<Engine::GameObject>(claim->gameObject());
    view->adButton = Engine::Ref<Engine::GameObject>(ad->gameObject());
    // Each amount is the button's own caption, looked up by the child name "Text". The result is
    // used directly, so a renamed caption child must be renamed here as well.
    view->gemsText = Engine::Ref<Engine::Text>(claim->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>());
    view->adGemsText = Engine::Ref<Engine::Text>(ad->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>());
    view->gemsImageTransform = Engine::Ref<Engine::Transform>(claim->transform());
    CoinCollectAnimation* flight = CurrencyFlight(frame.root, frame.card, art.Gem(90));
    // CurrencyFlight sets no end point, so the gem counter is filled in here, before the view
    // receives the flight.
    flight->endPos = Engine::Ref<Engine::Transform>(gemCounter);
    view->gemsCollectAnimation = Engine::Ref<CoinCollectAnimation>(flight);
    frame.Finish();
    return view;
}

}  // namespace Kovra::Verivi::HomeScreenParts
