#pragma once

#include <vector>

#include "core/RewardData.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/chests/BaseCard.h"
#include "menus/view/BaseView.h"

namespace Kovra::Verivi {

class MainChestAnimationController;

// The screen of an opening chest: every card of the chest, turned over one per tap on the chest,
// then all of them spread out together. The cards are granted before the screen opens; the screen
// only shows them, and closing it destroys them.
class RewardsClaimView : public BaseView {
public:
    Engine::Ref<MainChestAnimationController> mainChestAnimationController;
    Engine::Ref<Engine::Text> repeatedCardsRewardText;
    // How many cards are still hidden.
    Engine::Ref<Engine::Text> cardNumberText;
    // Where a card shows while it is turned over.
    Engine::Ref<Engine::RectTransform> cardIntroAnimParent;
    // The places of the spread; an odd number of cards starts from the second.
    std::vector<Engine::Ref<Engine::RectTransform>> cardFinalAnimParent;
    std::vector<Engine::Ref<BaseCard>> rewardCards;
    int activeCardIndex = -1;

    // Opens the screen on the cards of the chest just opened.
    void OnRewardsClaim();
    // Turns over the next card; false when every card has been shown.
    bool EnableNextCard();
    // After the shown card's intro: its own update.
    void UpdateCurrentCard();
    void TransferParentsAndActivateCards();
    // Destroys the cards and closes the screen.
    void ResetView();
    void SetRepeatedCardRewardText(int amount);
    // The advert card was granted: an earlier card of the same item shows its new count.
    void OnAdRewardClaimed(const ChestRewardCard& reward);
    void UpdateAllCards();
    void SetTapButtonState(bool state);

    BaseCard* ActiveCard() const;
    int HiddenCards() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    void CreateRewardCards();
    void OnRewardsClaimed();
    void OnRevealReset();
    void SetCardNumber();

    // Shown for an opening since the last close.
    bool opened_ = false;
};

}  // namespace Kovra::Verivi
