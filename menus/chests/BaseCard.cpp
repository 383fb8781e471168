/*
 * Holds one chest card's reward and runs what the card kinds share: the advert claim, the coins
 * notice and the pieces' bar. Init comes first, because the claim and the coins lookup read the
 * reward and index it stores. Results go to the claim view, which is looked up and checked at each
 * use.
 */
#include "menus/chests/BaseCard.h"

#include <algorithm>
#include <utility>

#include "core/DataManager.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "inventory/chests/ChestCardReveal.h"
#include "menus/chests/RewardsClaimView.h"
#include "services/AdMostManager.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi {

void BaseCard::Init(const ChestRewardCard& reward, int index) {
    reward_ = reward;
    index_ = index;
    rewardType = reward.typeOfReward;
    quantityOfReward = reward.amountOfReward;
    // Both branches set the veil, so a card initialised again doesn't keep the state of its
    // earlier reward.
    if (reward.isAdReward) {
        if (watchAdRewardParent) watchAdRewardParent->SetActive(true);
    } else if (watchAdRewardParent) {
        watchAdRewardParent->SetActive(false);
    }
}

void BaseCard::OnWatchAdReward() {
    AdMostManager* ads = AdMostManager::Instance.get();
    if (ads == nullptr || !IsAdReward()) return;
    // The advert may end after the card is gone, so the callback keeps a Ref and looks the card up
    // again.
    const Engine::Ref<BaseCard> self(this);
    ads->ShowRewardedVideo([self](bool watched) {
        BaseCard* card = self.get();
        // The claim is tried last: an unwatched advert or a vanished card claims nothing, and a
        // refused claim leaves the veil up.
        if (!watched || card == nullptr || !ChestSystem::ChestCardReveal::ClaimAdCard()) return;
        if (card->watchAdRewardParent) card->watchAdRewardParent->SetActive(false);
        Plugins::Analytics::AdAnalyticsManager::OnAdWatched("ExtraCard");
        if (DataManager* data = DataManager::Instance.get()) data->SavePlayerData();
        card->OnUpdateCard();
        // An earlier card of the same item shows the pieces it has now.
        if (RewardsClaimView* view = card->claimView.get()) view->OnAdRewardClaimed(card->Reward());
    });
}

void BaseCard::TapsOn() const {
    if (RewardsClaimView* view = claimView.get()) view->SetTapButtonState(true);
}

void BaseCard::ShowRepeatedCoins() {
    const int coins = ChestSystem::ChestCardReveal::RepeatedCoins(static_cast<std::size_t>(index_));
    repeatedReward = coins > 0;
    if (!repeatedReward) return;
    if (RewardsClaimView* view = claimView.get()) view->SetRepeatedCardRewardText(coins);
    repeatedReward = false;
}

void BaseCard::FillBar(Engine::UI::Image* bar, Engine::Text* count, float from, float to, int countFrom, int countTo,
                       const std::string& suffix) {
    // Two running fills would write the same bar by turns, and the older one would give the taps
    // back too early.
    fill_.Stop();
    fill_ = StartCoroutine(FillBarAnimation(Engine::Ref<Engine::UI::Image>(bar), Engine::Ref<Engine::Text>(count), from, to,
                                            countFrom, countTo, suffix));
}

// The suffix is taken by value because the routine outlives the call that started it.
Engine::Routine BaseCard::FillBarAnimation(Engine::Ref<Engine::UI::Image> bar, Engine::Ref<Engine::Text> count, float from,
                                           float to, int countFrom, int countTo, std::string suffix) {
    float t = 0.0f;
    for (;;) {
        // fillSpeed is a duration: at 0.6, a frame of 0.15 seconds adds 0.25 to t.
        t = std::min(1.0f, t + Engine::Time::deltaTime() / fillSpeed);
        // The bar eases out while the count runs evenly. At t = 0.5, a bar from 0.2 to 0.6 stands
        // at 0.5, and a count from 10 to 20 shows 15.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        if (Engine::UI::Image* b = bar.get()) b->setFillAmount(std::clamp(from + (to - from) * eased, 0.0f, 1.0f));
        if (Engine::Text* c = count.get()) {
            c->text = std::to_string(static_cast<int>(static_cast<float>(countFrom) + static_cast<float>(countTo - countFrom) * t)) +
                      suffix;
        }
        // Checked after drawing, so the last frame shows the exact end values.
        if (t >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    fill_ = Engine::RoutineHandle();
    TapsOn();
}

}  // namespace Kovra::Verivi
