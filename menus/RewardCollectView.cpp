/*
 * Runs one reward claim from showing to callback. ShowView stores the reward, the target and the
 * callback; the claim grants the reward, then either closes at once or plays a flight that closes
 * when it ends. Close and OnDisable both remove the flight's copy, so none outlives the popup's
 * time on screen.
 */
#include "menus/RewardCollectView.h"

#include <utility>

#include "core/DataManager.h"
#include "engine/object/Instantiate.h"
#include "menus/popups/PopupFrame.h"

namespace Kovra::Verivi {

void RewardCollectView::ShowView(const RewardData& rewardData, Engine::Transform* endPos, std::function<void()> action) {
    _action = std::move(action);
    _rewardData = rewardData;
    _endPos = Engine::Ref<Engine::Transform>(endPos);
    // The popup is reused, so the claim mark and the button from the last showing are reset.
    claimed_ = false;
    if (claimButton) claimButton->SetActive(true);
    if (_RewardHolder) _RewardHolder->SetReward(rewardData);
    ShowPopup(popUpInOut.get(), gameObject());
}

void RewardCollectView::OnClaimButtonClick() {
    if (claimed_ || !IsShown()) return;
    claimed_ = true;
    if (claimButton) claimButton->SetActive(false);
    // Granted before the flight, so closing the popup midway does not cost the player the reward.
    if (DataManager* data = DataManager::Instance.get()) data->AddAnyReward(_rewardData);
    const RewardType type = _rewardData.typeOfReward;
    CoinCollectAnimation* flightTemplate = type == RewardType::COINS  ? _coinCollectAnimation.get()
                                           : type == RewardType::GEMS ? _gemCollectAnimation.get()
                                                                      : nullptr;
    // Coins and gems fly to the caller's counter; a reward with nowhere to fly closes at once.
    if (flightTemplate == nullptr || !_endPos) {
        Close();
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(flightTemplate->gameObject(), transform());
    auto* flight = copy->GetComponent<CoinCollectAnimation>();
    // The copy gets both end points before it is activated and played; the template stays hidden
    // and unchanged.
    flight->startPos = _startPos;
    flight->endPos = _endPos;
    copy->SetActive(true);
    _collectAnimation = Engine::Ref<CoinCollectAnimation>(flight);
    // The flight's callback may come after the view is gone, so it goes through a reference that
    // it tests.
    const Engine::Ref<RewardCollectView> self(this);
    flight->PlayMove([self] {
        if (RewardCollectView* view = self.get()) view->Close();
    });
}

void RewardCollectView::Close() {
    if (CoinCollectAnimation* flight = _collectAnimation.get()) Engine::Object::Destroy(flight->gameObject());
    _collectAnimation = {};
    HideView();
    // Emptied before the call, so the callback runs once and may open this popup for another
    // reward without its new callback being lost.
    if (auto action = std::exchange(_action, nullptr)) action();
}

void RewardCollectView::HideView() {
    if (!IsShown()) return;
    HidePopup(popUpInOut.get(), gameObject());
}

void RewardCollectView::OnDisable() {
    // A flight cut by the popup closing never calls back; its copy goes with it.
    if (CoinCollectAnimation* flight = _collectAnimation.get()) Engine::Object::Destroy(flight->gameObject());
    _collectAnimation = {};
}

}  // namespace Kovra::Verivi
