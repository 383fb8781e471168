#include "engine/object/GameObject.h"
#include "menus/HomeScreenParts.h"
#include "menus/anim/AnimationLibrary.h"
#include "menus/art/MenuParts.h"
#include "menus/popups/PopupFrame.h"

namespace Kovra::Verivi::HomeScreenParts {

namespace {

constexpr Engine::Color kClaimColor{0.16f, 0.6f, 0.34f, 1.0f};
constexpr Engine::Color kAdColor{0.62f, 0.32f, 0.85f, 1.0f};

// The gems' flight from the popup to the top bar's gem counter.
CoinCollectAnimation* GemFlight(MenuArt& art, Engine::RectTransform* root, Engine::RectTransform* card, Engine::Transform* counter) {
    Engine::RectTransform* icon = MenuParts::Node("FlyingGem", root, {90, 90});
    MenuParts::Picture(icon, art.Gem(90));
    icon->gameObject()->SetActive(false);
    auto* flight = root->gameObject()->AddComponent<CoinCollectAnimation>();
    flight->collectImage = Engine::Ref<Engine::UI::Image>(icon->gameObject()->GetComponent<Engine::UI::Image>());
    flight->parent = Engine::Ref<Engine::Transform>(root);
    flight->midPos = Engine::Ref<Engine::Transform>(card);
    flight->endPos = Engine::Ref<Engine::Transform>(counter);
    flight->speed = 1.2f;
    flight->interval = 0.04f;
    // Screen pixels: the paths spread over a good part of the card.
    flight->radius = 260.0f;
    flight->moveCurve = AnimationLibrary::Curve("smoothstep");
    flight->scaleCurve = AnimationLibrary::Curve("linear");
    flight->startScale = {1.2f, 1.2f, 1};
    flight->endScale = {0.6f, 0.6f, 1};
    flight->colorOverLifetime.SetKeys({{Engine::Color::white(), 0.0f}, {Engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {0.8f, 1.0f}});
    return flight;
}

}  // namespace

::LevelUpView* BuildLevelUpPopup(Engine::Transform* gemCounter) {
    MenuArt art = Art();
    PopupFrame frame = PopupFrame::Make("LevelUpView", "Level Up!", 85, {880, 900});
    auto* view = frame.root->gameObject()->AddComponent<::LevelUpView>();
    view->popUpInOut = Engine::Ref<PopUpInOutAnimation>(frame.animation);
    Engine::RectTransform* star = MenuParts::Node("Level", frame.card, {300, 300}, {0, 120});
    MenuParts::Picture(star, art.StarIcon(300), kHighlight);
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
    view->gemsText = Engine::Ref<Engine::Text>(claim->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>());
    view->adGemsText = Engine::Ref<Engine::Text>(ad->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>());
    view->gemsImageTransform = Engine::Ref<Engine::Transform>(claim->transform());
    view->gemsCollectAnimation = Engine::Ref<CoinCollectAnimation>(GemFlight(art, frame.root, frame.card, gemCounter));
    frame.Finish();
    return view;
}

}  // namespace Kovra::Verivi::HomeScreenParts
