/*
 * Turns taps on the chest into the steps of its opening. An accepted tap switches taps off, then
 * either brings out the next card and lets the view update it, or, when no card is left, plays the
 * claimed clip and starts the spread. The main controller holds the tap and spread state that
 * decides whether a tap counts.
 */
#include "menus/chests/ChestAnimationController.h"

#include <algorithm>

#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "menus/chests/MainChestAnimationController.h"
#include "menus/chests/RewardsClaimView.h"
#include "menus/popups/ButtonSound.h"

namespace Kovra::Verivi {

void ChestAnimationController::PlayClickAnimation() {
    MainChestAnimationController* main = mainChestAnimationController.get();
    RewardsClaimView* view = claimView.get();
    if (main == nullptr || view == nullptr || !main->TapsOn() || main->SpreadDone() || main->isRevealingCardsIsOn) return;
    // Taps go off before anything starts, so a quick second tap can't skip a card during the first
    // one's rise.
    main->SetTapButtonState(false);
    if (main->tapHint) main->tapHint->SetActive(false);
    if (view->EnableNextCard()) {
        PlayButtonSound(SoundType::S_UI_BOX_OPEN);
        if (main->kitBagGraphic) main->kitBagGraphic->SetAnimation(MainChestAnimationController::kTap);
        // An intro still running would keep moving its card and report its completion as well.
        intro_.Stop();
        intro_ = StartCoroutine(CardIntro());
        return;
    }
    StartCardShowAnimation();
}

Engine::Routine ChestAnimationController::CardIntro() {
    RewardsClaimView* view = claimView.get();
    BaseCard* card = view != nullptr ? view->ActiveCard() : nullptr;
    // The card is picked once and held by Ref. If it goes away midway, the timing runs on and the
    // completion call still comes.
    Engine::Ref<BaseCard> shown(card);
    float t = 0.0f;
    for (;;) {
        t = std::min(1.0f, t + Engine::Time::deltaTime() / cardIntroSeconds);
        if (BaseCard* c = shown.get()) {
            // Springs out of the chest to the middle of the screen, overshooting a little.
            const float s = t < 0.7f ? 0.2f + 0.9f * (t / 0.7f) : 1.1f - 0.1f * ((t - 0.7f) / 0.3f);
            auto* rt = static_cast<Engine::RectTransform*>(c->transform());
            // Scale runs from 0.2 to 1.1 at t = 0.7, then back to 1: t = 0.35 gives 0.65. The card
            // climbs evenly from 300 below its place and is fully opaque from t = 0.4.
            rt->setLocalScale({s, s, 1});
            rt->setAnchoredPosition({0, -300.0f * (1.0f - t)});
            if (c->cardCanvasGroup) c->cardCanvasGroup->alpha = std::min(1.0f, t * 2.5f);
        }
        if (t >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    // Cleared before the completion call, so the handle no longer refers to this finished routine.
    intro_ = Engine::RoutineHandle();
    OnCardAnimationComplete();
}

void ChestAnimationController::OnCardAnimationComplete() {
    if (RewardsClaimView* view = claimView.get()) view->UpdateCurrentCard();
}

void ChestAnimationController::StartCardShowAnimation() {
    MainChestAnimationController* main = mainChestAnimationController.get();
    if (main == nullptr) return;
    if (main->buttonOpenAnotherChest) main->buttonOpenAnotherChest->SetActive(false);
    PlayButtonSound(SoundType::S_UI_BOX_UP);
    const Engine::Ref<ChestAnimationController> self(this);
    ChestClipPlayer* player = main->kitBagGraphic.get();
    // The spread normally waits for the clip's callback. With no player, or a clip that didn't
    // start, it begins at once, or the opening would stall with taps off.
    if (player == nullptr || !player->SetAnimation(MainChestAnimationController::kClaimed, [self] {
            if (ChestAnimationController* c = self.get()) c->ShowCards();
        })) {
        ShowCards();
    }
}

void ChestAnimationController::ShowCards() {
    if (MainChestAnimationController* main = mainChestAnimationController.get()) main->PlayCardAnimation();
}

void ChestAnimationController::StopAnimation() {
    MainChestAnimationController* main = mainChestAnimationController.get();
    // Closing is ignored while the spread runs; without a main controller it goes ahead.
    if (main != nullptr && main->isRevealingCardsIsOn) return;
    // Stopped before the reset, or the intro could finish later and update a card in a view
    // already reset.
    intro_.Stop();
    if (RewardsClaimView* view = claimView.get()) view->ResetView();
}

void ChestAnimationController::EnableInput() {
    if (MainChestAnimationController* main = mainChestAnimationController.get()) main->SetTapButtonState(true);
}

}  // namespace Kovra::Verivi
