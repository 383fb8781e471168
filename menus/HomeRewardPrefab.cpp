/*
 * Builds the reward popup: a picture with its amount, a claim button and separate flights for
 * coins and gems. The picture and amount start empty, and a RewardHolder on the picture node keeps
 * both so that one popup can present different rewards. Neither flight gets an end point here, so
 * it must be set before a flight is played.
 */
#include "core/account/LocalizationManager.h"
#include "engine/object/GameObject.h"
#include "menus/HomeScreenParts.h"
#include "menus/art/MenuParts.h"
#include "menus/popups/PopupFrame.h"

namespace Kovra::Verivi::HomeScreenParts {

namespace {

constexpr Engine::Color kClaimColor{0.16f, 0.6f, 0.34f, 1.0f};

// A hidden flight template of the popup, from the reward's picture over the card.
CoinCollectAnimation* FlightTemplate(const std::string& name, Engine::RectTransform* root, Engine::RectTransform* card,
                                     Engine::SpritePtr icon) {
    Engine::RectTransform* holder = MenuParts::Fill(name, root);
    // The holder is switched off before the animation is added, so the component begins on an
    // inactive object.
    holder->gameObject()->SetActive(false);
    return CurrencyFlight(holder, card, std::move(icon));
}

}  // namespace

RewardCollectView* BuildRewardPopup() {
    MenuArt art = Art();
    PopupFrame frame = PopupFrame::Make("RewardCollectView", LocalizationManager::Translate("Reward"), 86, {820, 840});
    auto* view = frame.root->gameObject()->AddComponent<RewardCollectView>();
    view->popUpInOut = Engine::Ref<PopUpInOutAnimation>(frame.animation);

    Engine::RectTransform* picture = MenuParts::Node("Reward", frame.card, {300, 300}, {0, 90});
    auto* holder = picture->gameObject()->AddComponent<RewardHolder>();
    // Made without a sprite; the holder keeps the image so the reward's own picture can be put in.
    holder->rewardImage = Engine::Ref<Engine::UI::Image>(MenuParts::Picture(picture, nullptr));
    // The exclusive mark is the picture's first child.
    Engine::RectTransform* exclusive = MenuParts::Node("Exclusive", picture, {110, 110}, {120, 120});
    // At an offset of 120 and 110 wide, the star reaches 175 from the centre, 25 beyond the edge
    // of the 300-wide picture.
    MenuParts::Picture(exclusive, art.StarIcon(110), kHighlight);
    exclusive->gameObject()->SetActive(false);
    holder->rewardAmountText = Engine::Ref<Engine::Text>(MenuParts::Label("Amount", frame.card, "", {600, 80}, {0, -110}, 60, kHeading));
    view->_RewardHolder = Engine::Ref<RewardHolder>(holder);
    // The reward picture itself is the starting place given to the view.
    view->_startPos = Engine::Ref<Engine::Transform>(picture);

    Engine::Button* claim = MenuParts::PillButton(art, "Claim", frame.card, LocalizationManager::Translate("Claim"), {360, 110},
                                                  {0, -270}, kClaimColor);
    const Engine::Ref<RewardCollectView> self(view);
    claim->onClick.Add([self] {
        if (self) self->OnClaimButtonClick();
    });
    view->claimButton = Engine::Ref<Engine::GameObject>(claim->gameObject());
    // Each currency has its own holder under the root, so the two animations keep separate icons
    // and settings while sharing the card as middle point.
    view->_coinCollectAnimation = Engine::Ref<CoinCollectAnimation>(FlightTemplate("CoinFlight", frame.root, frame.card, art.Coin(90)));
    view->_gemCollectAnimation = Engine::Ref<CoinCollectAnimation>(FlightTemplate("GemFlight", frame.root, frame.card, art.Gem(90)));
    frame.Finish();
    return view;
}

}  // namespace Kovra::Verivi::HomeScreenParts
