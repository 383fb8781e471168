/*
 * Shows a gained level with its gem offer, grants the gems and moves on to the next pending level.
 * Both buttons lead to Grant, the advert button only after a fully watched video. Grant adds the
 * reward, plays the gem flight if it can, and then asks the data manager for another level; the
 * popup hides when there is none.
 */
#include "menus/LevelUpView.h"

#include <string>

#include "core/DataManager.h"
#include "core/RewardData.h"
#include "menus/popups/PopupFrame.h"
#include "services/AdMostManager.h"
#include "services/AnalyticsManager.h"

using Kovra::Verivi::DataManager;

namespace {

// "+n Gems", built by appending: a concatenation of temporaries here trips a false overlap
// warning of the compiler.
std::string GemsOffer(int gems) {
    std::string text("+");
    text.append(std::to_string(gems));
    text.append(" Gems");
    return text;
}

}  // namespace

void LevelUpView::ShowView(int xPLevelToSet, int gemsToGive) {
    level = xPLevelToSet;
    gems = gemsToGive;
    noOfGemsToGive = gemsToGive;
    if (levelIndex) levelIndex->text = std::to_string(xPLevelToSet);
    // A gift of 10 reads "+10 Gems" here and "+15 Gems" on the advert offer.
    if (gemsText) gemsText->text = GemsOffer(gemsToGive);
    if (adGemsText) adGemsText->text = GemsOffer(gemsToGive + kAdBonus);
    // Must come before the early return below: in a chain of levels, the previous grant has hidden
    // the buttons.
    ShowButtons(true);
    // The next level of a chain shows in the open popup.
    if (gameObject()->activeInHierarchy()) return;
    Kovra::Verivi::ShowPopup(popUpInOut.get(), gameObject());
}

void LevelUpView::HideView() {
    if (!gameObject()->activeInHierarchy()) return;
    StopAllCoroutines();
    Kovra::Verivi::HidePopup(popUpInOut.get(), gameObject());
}

void LevelUpView::ShowButtons(bool shown) {
    if (claimButton) claimButton->SetActive(shown);
    if (adButton) adButton->SetActive(shown);
}

void LevelUpView::OnClaimButtonClicked() {
    Kovra::Plugins::Analytics::XPAnalyticsManager::OnLevelUpRewardCollected("Ok Button");
    Grant(noOfGemsToGive, gemsImageTransform.get());
}

void LevelUpView::OnAdButtonClicked() {
    Kovra::Plugins::Analytics::XPAnalyticsManager::OnLevelUpRewardCollected("+15 Gems Button");
    ShowButtons(false);
    Kovra::AdMostManager* ads = Kovra::AdMostManager::Instance.get();
    // Without an advert service no callback would come, so the buttons are put back for the plain
    // claim.
    if (ads == nullptr) {
        ShowButtons(true);
        return;
    }
    // The video may end after this view is gone, so the callback goes through a reference and
    // tests it.
    const Engine::Ref<LevelUpView> self(this);
    ads->ShowRewardedVideo([self](bool watched) {
        LevelUpView* view = self.get();
        if (view == nullptr) return;
        // An unfinished video grants nothing and leaves both offers open again.
        if (!watched) {
            view->ShowButtons(true);
            return;
        }
        view->Grant(view->noOfGemsToGive + kAdBonus, view->adGemsText ? view->adGemsText->transform() : nullptr);
        Kovra::Plugins::Analytics::AdAnalyticsManager::OnAdWatched("Level_Up");
    });
}

void LevelUpView::Grant(int amount, Engine::Transform* from) {
    // The buttons go with the first tap, so a level's gems are granted once.
    ShowButtons(false);
    // The gems are added before the flight starts, so the balance does not depend on the animation
    // finishing.
    if (DataManager* data = DataManager::Instance.get()) {
        Kovra::Verivi::RewardData reward;
        reward.typeOfReward = Kovra::Verivi::RewardType::GEMS;
        reward.amountOfReward = amount;
        data->AddReward(reward);
    }
    const Engine::Ref<LevelUpView> self(this);
    auto done = [self] {
        if (self) self->CheckForAnotherLevelUp();
    };
    Kovra::Verivi::CoinCollectAnimation* flight = gemsCollectAnimation.get();
    // A flight that is missing or inactive is skipped and the chain continues at once; otherwise
    // the popup would never move on.
    if (flight == nullptr || !flight->gameObject()->activeInHierarchy()) {
        done();
        return;
    }
    if (from != nullptr) flight->startPos = Engine::Ref<Engine::Transform>(from);
    flight->PlayMove(done);
}

void LevelUpView::CheckForAnotherLevelUp() {
    DataManager* data = DataManager::Instance.get();
    // True means another level is pending, and the popup stays open for it.
    if (data != nullptr && data->CheckForXPLevelUp()) return;
    HideView();
}
