/*
 * Builds the cards of an opened chest and steps through them. The opened event clears old cards,
 * creates new hidden ones and shows the screen; EnableNextCard then moves activeCardIndex on by
 * one, and UpdateCurrentCard starts that card's own run. At the end
 * TransferParentsAndActivateCards lays all the cards out for the controller's spread. The view and
 * the controller share the cards' glows, so both lists are filled and cleared together. Closing
 * raises the home refresh once for each opening.
 */
#include "menus/chests/RewardsClaimView.h"
#include "menus/chests/ChestTexts.h"

#include "core/EventManager.h"
#include "inventory/chests/ChestCardReveal.h"
#include "menus/chests/CardRevealGlowAnimation.h"
#include "menus/chests/ChestCardPrefab.h"
#include "menus/chests/MainChestAnimationController.h"

namespace Kovra::Verivi {

using ChestSystem::ChestCardReveal;

void RewardsClaimView::Awake() {
    // Subscribed for the screen's whole life: it is hidden when a chest opens.
    ChestCardReveal::onOpened.Add(this, &RewardsClaimView::OnRewardsClaim);
    ChestCardReveal::onReset.Add(this, &RewardsClaimView::OnRevealReset);
}

void RewardsClaimView::OnDestroy() {
    ChestCardReveal::onOpened.Remove(this, &RewardsClaimView::OnRewardsClaim);
    ChestCardReveal::onReset.Remove(this, &RewardsClaimView::OnRevealReset);
}

void RewardsClaimView::OnDisable() {
    // Being disabled without an opening, as when the scene hides the screen, must not refresh the
    // home panel. The flag is cleared before the event is raised.
    if (!opened_) return;
    opened_ = false;
    // The home screen refreshes behind the closed screen: balances, slots and the win chest.
    EventManager::RaiseOnHomePanelUpdate();
}

void RewardsClaimView::OnRevealReset() {
    // A reset with the screen closed and no cards held is ignored, which spares the panel updates
    // that clearing would raise.
    if (IsShown() || !rewardCards.empty()) ResetView();
}

void RewardsClaimView::OnRewardsClaim() {
    // A second chest opening while the screen shows replaces the first one's cards.
    OnRewardsClaimed();
    activeCardIndex = -1;
    if (MainChestAnimationController* controller = mainChestAnimationController.get()) {
        controller->SetChest(ChestCardReveal::OpenedChestType());
    }
    // Cards come before ShowView, because the controller's OnEnable checks rewardCards to decide
    // whether to play the drop.
    CreateRewardCards();
    SetCardNumber();
    if (repeatedCardsRewardText) repeatedCardsRewardText->gameObject()->SetActive(false);
    opened_ = true;
    ShowView();
}

void RewardsClaimView::CreateRewardCards() {
    MainChestAnimationController* controller = mainChestAnimationController.get();
    const auto& cards = ChestCardReveal::Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        BaseCard* card = ChestCardPrefab::Create(cards[i], cardIntroAnimParent.get());
        if (card == nullptr) continue;
        card->claimView = Engine::Ref<RewardsClaimView>(this);
        // The index is the card's place in the chest's own list. A card that could not be created
        // is skipped, so this may differ from its place in rewardCards.
        card->Init(cards[i], static_cast<int>(i));
        // Cards start hidden; EnableNextCard or the spread makes them visible.
        card->gameObject()->SetActive(false);
        rewardCards.emplace_back(card);
        // Glows are added in card order, so the spread raises the cards in the order they were
        // turned over.
        if (controller != nullptr) controller->cardRevealGlowAnimation.push_back(card->glow);
    }
}

BaseCard* RewardsClaimView::ActiveCard() const {
    if (activeCardIndex < 0 || activeCardIndex >= static_cast<int>(rewardCards.size())) return nullptr;
    return rewardCards[static_cast<std::size_t>(activeCardIndex)].get();
}

int RewardsClaimView::HiddenCards() const {
    // Index -1 means no card has been turned over. With 5 cards that leaves 5 hidden, index 0
    // leaves 4, and an index past the end is held at 0.
    const int shown = activeCardIndex + 1;
    return std::max(0, static_cast<int>(rewardCards.size()) - shown);
}

void RewardsClaimView::SetCardNumber() {
    if (!cardNumberText) return;
    const int hidden = HiddenCards();
    // The count sits on a badge of its own, which goes with the last card.
    Engine::Transform* badge = cardNumberText->transform()->parent();
    (badge != nullptr ? badge->gameObject() : cardNumberText->gameObject())->SetActive(hidden > 0);
    cardNumberText->text = std::to_string(hidden);
}

bool RewardsClaimView::EnableNextCard() {
    if (BaseCard* shown = ActiveCard()) {
        shown->gameObject()->SetActive(false);
        // The outgoing card jumps to its present state, so a run cut short does not leave a
        // half-counted number for the spread.
        shown->OnUpdateInfo();
    }
    if (repeatedCardsRewardText) repeatedCardsRewardText->gameObject()->SetActive(false);
    // After the last card the index moves one past the end; ActiveCard then returns null, and that
    // is what makes this return false.
    ++activeCardIndex;
    SetCardNumber();
    BaseCard* next = ActiveCard();
    if (next == nullptr) return false;
    next->gameObject()->SetActive(true);
    return true;
}

void RewardsClaimView::UpdateCurrentCard() {
    BaseCard* card = ActiveCard();
    if (card == nullptr) return;
    // Uses the card's own Index for the grant check, since the grants follow the chest's list and
    // not rewardCards.
    if (card->IsAdReward() && !ChestCardReveal::IsGranted(static_cast<std::size_t>(card->Index()))) {
        // A veiled card has nothing to run up; the chest takes taps again at once.
        SetTapButtonState(true);
        return;
    }
    card->OnUpdateCard();
}

void RewardsClaimView::TransferParentsAndActivateCards() {
    // Every place is hidden first, so only those that receive a card below remain visible.
    for (auto& place : cardFinalAnimParent) {
        if (place) place->gameObject()->SetActive(false);
    }
    // Three cards start at place 1 and fill 1 to 3; four start at 0 and fill 0 to 3. A card whose
    // place is missing is skipped.
    const std::size_t first = rewardCards.size() % 2;
    for (std::size_t i = 0; i < rewardCards.size(); ++i) {
        BaseCard* card = rewardCards[i].get();
        const std::size_t at = first + i;
        if (card == nullptr || at >= cardFinalAnimParent.size() || !cardFinalAnimParent[at]) continue;
        Engine::RectTransform* place = cardFinalAnimParent[at].get();
        place->gameObject()->SetActive(true);
        card->transform()->SetParent(place, false);
        auto* rt = static_cast<Engine::RectTransform*>(card->transform());
        // The parent changes without keeping the world position, so offset and scale are set again
        // to sit the card squarely in its place.
        rt->setAnchoredPosition({0, 0});
        rt->setLocalScale({1, 1, 1});
        card->gameObject()->SetActive(true);
        card->OnUpdateInfo();
        if (CardRevealGlowAnimation* glow = card->glow.get()) glow->SetGlowAlpha(0.0f);
        // Cards are active but fully transparent here, waiting for the controller to play their
        // glows one by one.
        if (card->cardCanvasGroup) card->cardCanvasGroup->alpha = 0.0f;
    }
}

void RewardsClaimView::SetRepeatedCardRewardText(int amount) {
    if (!repeatedCardsRewardText) return;
    repeatedCardsRewardText->text = ChestTexts::Prefixed("You Got ", amount) + " Coins For Repeated Cards!";
    repeatedCardsRewardText->gameObject()->SetActive(true);
}

void RewardsClaimView::OnAdRewardClaimed(const ChestRewardCard& reward) {
    // The loop stops short of the last card. With three cards it looks at the first two, and it
    // updates only the first match.
    for (std::size_t i = 0; i + 1 < rewardCards.size(); ++i) {
        BaseCard* card = rewardCards[i].get();
        if (card == nullptr || card->IsAdReward()) continue;
        // The item id counts only for striker and puck pieces; a currency reward has no item
        // progress to bring up to date.
        if (card->Reward().typeOfReward == reward.typeOfReward && card->Reward().inventoryRewardId == reward.inventoryRewardId &&
            (reward.typeOfReward == RewardType::STRIKER_CARDS || reward.typeOfReward == RewardType::PUCK_CARDS)) {
            card->OnUpdateInfo();
            return;
        }
    }
}

void RewardsClaimView::UpdateAllCards() {
    for (auto& card : rewardCards) {
        if (card) card->OnUpdateInfo();
    }
}

void RewardsClaimView::SetTapButtonState(bool state) {
    if (MainChestAnimationController* controller = mainChestAnimationController.get()) controller->SetTapButtonState(state);
}

void RewardsClaimView::OnRewardsClaimed() {
    // Game objects are destroyed before the lists are emptied, as the list is the way to reach
    // them. Empty entries are passed over.
    for (auto& card : rewardCards) {
        if (card) Engine::Object::Destroy(card->gameObject());
    }
    rewardCards.clear();
    if (MainChestAnimationController* controller = mainChestAnimationController.get()) controller->cardRevealGlowAnimation.clear();
    activeCardIndex = -1;
    if (repeatedCardsRewardText) repeatedCardsRewardText->gameObject()->SetActive(false);
    EventManager::RaiseOnStrikerPanelUpdate();
    EventManager::RaiseOnPucksPanelUpdate();
}

void RewardsClaimView::ResetView() {
    // The spread has to stop before the cards go: AnimateCards loops over the glow list, which
    // OnRewardsClaimed empties.
    if (MainChestAnimationController* controller = mainChestAnimationController.get()) controller->HidePhases();
    OnRewardsClaimed();
    HideView();
}

}  // namespace Kovra::Verivi
