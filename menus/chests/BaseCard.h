#pragma once

#include <string>

#include "core/RewardData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

class RewardsClaimView;
class CardRevealGlowAnimation;

// One card of an opened chest: what it gives, and for item cards how the item's pieces move towards
// its next step. The grant itself happened when the chest opened; a card only shows it, except the
// advert card, which stays veiled until its rewarded advert was watched.
class BaseCard : public Engine::Component {
public:
    RewardType rewardType = RewardType::COINS;
    int quantityOfReward = 0;
    // Paid out as coins, because its item could not take the pieces.
    bool repeatedReward = false;
    Engine::Ref<Engine::Text> itemName;
    Engine::Ref<Engine::UI::Image> itemImage;
    Engine::Ref<Engine::GameObject> watchAdRewardParent;
    Engine::Ref<Engine::CanvasGroup> cardCanvasGroup;
    Engine::Ref<CardRevealGlowAnimation> glow;
    Engine::Ref<RewardsClaimView> claimView;

    // `index`: the card's place in the opened chest's spread.
    virtual void Init(const ChestRewardCard& reward, int index);
    // After the card's intro: its own animation, then the taps come back.
    virtual void OnUpdateCard() = 0;
    // The card's final look, without animation.
    virtual void OnUpdateInfo() = 0;
    bool IsAdReward() const { return reward_.isAdReward; }
    const ChestRewardCard& Reward() const { return reward_; }
    int Index() const { return index_; }

    // The veil's button: a rewarded advert, and the card is granted only when it was watched.
    void OnWatchAdReward();

protected:
    // The pieces' bar: from one share to another over `fillSpeed` seconds, the count text running
    // along, then the taps come back.
    void FillBar(Engine::UI::Image* bar, Engine::Text* count, float from, float to, int countFrom, int countTo,
                 const std::string& suffix);
    void TapsOn() const;
    // Shows the coins this card paid for repeated pieces, when it paid any.
    void ShowRepeatedCoins();

    float fillSpeed = 0.6f;

private:
    Engine::Routine FillBarAnimation(Engine::Ref<Engine::UI::Image> bar, Engine::Ref<Engine::Text> count, float from, float to,
                                     int countFrom, int countTo, std::string suffix);

    ChestRewardCard reward_;
    int index_ = 0;
    Engine::RoutineHandle fill_;
};

}  // namespace Kovra::Verivi
