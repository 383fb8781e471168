/*
 * Builds the offer that trades gems for missing coins, shows it with a given price and carries out
 * the answer. Create assembles the card in code and wires the two buttons; ShowView stores the
 * amounts and the callback for OnPlay to use later. Both answers go through HideView, which gives
 * the room carousel back the movement that ShowView took away.
 */
#include "menus/lobby/GemToCoinPopup.h"

#include <utility>

#include "core/DataManager.h"
#include "core/RewardData.h"
#include "core/account/LocalizationManager.h"
#include "menus/art/MenuParts.h"
#include "menus/lobby/RoomSelection.h"
#include "menus/popups/ButtonSound.h"
#include "menus/popups/PopupFrame.h"

namespace Kovra::Verivi {

namespace {

constexpr Engine::Color kPlayColor{0.16f, 0.6f, 0.34f, 1.0f};
constexpr Engine::Color kCloseColor{0.85f, 0.27f, 0.3f, 1.0f};
constexpr Engine::Color kAmountColor{1.0f, 0.86f, 0.35f, 1.0f};

// Swipes behind the offer would move the carousel under it.
void CarouselMoves(bool on) {
    // Without a room selection, or with one that has no scroller, there is nothing to hold still
    // and the call does nothing.
    RoomSelection* rooms = RoomSelection::Instance.get();
    if (rooms != nullptr && rooms->scroller) rooms->scroller->canMove = on;
}

}  // namespace

GemToCoinPopup* GemToCoinPopup::Create() {
    PopupFrame frame = PopupFrame::Make("GemToCoinPopup", LocalizationManager::Translate("Not enough Coins"), 62, {860, 700});
    auto* view = frame.root->gameObject()->AddComponent<GemToCoinPopup>();
    view->popUpAnimation = Engine::Ref<PopUpInOutAnimation>(frame.animation);
    MenuArt art = PopupArt();
    MenuParts::Label("Offer", frame.card, LocalizationManager::Translate("Get the missing coins for gems"), {780, 60}, {0, 170}, 36);
    auto* coin = MenuParts::Node("CoinIcon", frame.card, {90, 90}, {-200, 60});
    MenuParts::Painted(coin, art.Coin(90), kAmountColor);
    view->_coinsAmount = Engine::Ref<Engine::Text>(MenuParts::Label("Coins", frame.card, "0", {220, 80}, {-60, 60}, 52, kAmountColor));
    auto* gem = MenuParts::Node("GemIcon", frame.card, {90, 90}, {110, 60});
    MenuParts::Painted(gem, art.Gem(90), {0.4f, 0.8f, 1, 1});
    view->_gemsAmount = Engine::Ref<Engine::Text>(MenuParts::Label("Gems", frame.card, "0", {160, 80}, {230, 60}, 52, {0.6f, 0.9f, 1, 1}));
    // The button handlers capture this Ref and test it on each click instead of holding the raw
    // pointer.
    const Engine::Ref<GemToCoinPopup> self(view);
    MenuParts::PillButton(art, "Play", frame.card, LocalizationManager::Translate("Play"), {360, 110}, {0, -110}, kPlayColor)
        ->onClick.Add([self] {
            if (self) self->OnPlay();
        });
    MenuParts::PillButton(art, "Close", frame.card, LocalizationManager::Translate("Close"), {260, 90}, {0, -250}, kCloseColor)
        ->onClick.Add([self] {
            if (self) self->OnClose();
        });
    frame.Finish();
    return view;
}

void GemToCoinPopup::Awake() { Instance = Engine::Ref<GemToCoinPopup>(this); }

void GemToCoinPopup::OnDestroy() {
    // Clears Instance only while it still points here, so destroying an older popup does not drop
    // a newer one whose Awake has already replaced it.
    if (Instance.get() == this) Instance = {};
}

void GemToCoinPopup::ShowView(int reqCoins, int reqGems, std::function<void()> onPlay) {
    _reqCoins = reqCoins;
    _reqGems = reqGems;
    _onPlay = std::move(onPlay);
    if (Engine::Text* coins = _coinsAmount.get()) coins->text = std::to_string(reqCoins);
    if (Engine::Text* gems = _gemsAmount.get()) gems->text = std::to_string(reqGems);
    CarouselMoves(false);
    ShowPopup(popUpAnimation.get(), gameObject());
}

void GemToCoinPopup::HideView() {
    CarouselMoves(true);
    HidePopup(popUpAnimation.get(), gameObject());
}

void GemToCoinPopup::OnPlay() {
    HideView();
    // Takes the callback out of the member before running it, so an action that leads to ShowView
    // again can store a new callback without losing it.
    std::function<void()> action = std::exchange(_onPlay, {});
    DataManager* data = DataManager::Instance.get();
    // Gems spent since the offer was made: nothing is exchanged, and the gate decides again.
    if (data != nullptr && data->revaroPlayerData.gems >= _reqGems) {
        // The price is booked as a negative reward: an offer of 300 coins for 5 gems adds 300
        // coins, then -5 gems.
        data->AddReward(RewardData(RewardType::COINS, _reqCoins, 0, 0));
        data->AddReward(RewardData(RewardType::GEMS, -_reqGems, 0, 0));
    }
    if (action) action();
}

void GemToCoinPopup::OnClose() {
    PlayButtonSound(SoundType::S_UI_BUTTON_CLOSE);
    // Drops the callback along with whatever it captured, so closing does not lead on to the play
    // action.
    _onPlay = {};
    HideView();
}

}  // namespace Kovra::Verivi
