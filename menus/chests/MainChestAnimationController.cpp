/*
 * Runs the chest on the opening screen from its drop to the final spread of cards. OnEnable plays
 * the drop and lets taps through when it lands; PlayCardAnimation later places the cards and
 * starts the AnimateCards routine, which blocks taps until it is done. Only then does spreadDone_
 * allow OnOpenAnotherChest to charge gems and start the cycle again. The claim view owns the
 * cards, and fills the glow list that the spread walks. HidePhases puts the flags and buttons back
 * whatever point the spread had reached.
 */
#include "menus/chests/MainChestAnimationController.h"

#include "core/DataManager.h"
#include "core/SoundManager.h"
#include "engine/routine/Waits.h"
#include "inventory/chests/Chest.h"
#include "inventory/chests/ChestCardReveal.h"
#include "menus/chests/ChestAnimationController.h"
#include "menus/chests/ChestArt.h"
#include "menus/chests/ChestNotice.h"
#include "menus/chests/RewardsClaimView.h"
#include "menus/popups/ButtonSound.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi {

using ChestSystem::ChestType;
using Plugins::Analytics::AnalyticsManager;

namespace {

constexpr int kChestPicture = 420;

void SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void MainChestAnimationController::SetChest(ChestType type) {
    chestType_ = type;
    ChestArt art = ChestArt::Current();
    // Art may come back empty, so each part falls back to a flat colour of its chest type; with a
    // sprite the colour is white, which leaves the art untinted.
    const auto paint = [&](Engine::UI::Image* image, Engine::SpritePtr sprite, Engine::Color flat) {
        if (image == nullptr) return;
        image->sprite = std::move(sprite);
        image->color = image->sprite ? Engine::Color::white() : flat;
    };
    paint(chestBody.get(), art.Body(type, kChestPicture), ChestArt::BodyColor(type));
    paint(chestLid.get(), art.Lid(type, kChestPicture), ChestArt::BandColor(type));
    paint(blastPS.get(), art.Burst(type, 480), ChestArt::BandColor(type));
    if (ChestClipPlayer* player = kitBagGraphic.get()) player->gameObject()->SetActive(true);
}

void MainChestAnimationController::OnEnable() {
    // The screen wakes once hidden with the scene; only an opening plays the drop.
    const RewardsClaimView* view = claimView.get();
    // Cards must be in rewardCards before the screen is shown. OnRewardsClaim does so by creating
    // them ahead of ShowView; with an empty list the drop would not play.
    if (view == nullptr || view->rewardCards.empty()) return;
    PlayButtonSound(SoundType::S_UI_BOX_DROP);
    spreadDone_ = false;
    isRevealingCardsIsOn = false;
    SetShown(buttonOpenAnotherChest, false);
    SetShown(closeButton, false);
    SetShown(tapHint, false);
    SetTapButtonState(false);
    ChestClipPlayer* player = kitBagGraphic.get();
    if (player == nullptr) return;
    player->gameObject()->SetActive(true);
    // The clip ends later, so the callback holds a Ref and checks it instead of keeping a bare
    // this pointer.
    const Engine::Ref<MainChestAnimationController> self(this);
    // The first tap waits until the chest has landed.
    player->SetAnimation(kDrop, [self] {
        if (MainChestAnimationController* main = self.get()) {
            main->SetTapButtonState(true);
            SetShown(main->tapHint, true);
        }
    });
}

void MainChestAnimationController::SetTapButtonState(bool state) {
    if (Engine::Button* a = tapButton.get()) a->interactable = state;
    if (Engine::Button* b = tapButtonT.get()) b->interactable = state;
}

// Reading one button is enough while SetTapButtonState is what changes them, since it gives both
// the same state.
bool MainChestAnimationController::TapsOn() const { return tapButton && tapButton->interactable; }

void MainChestAnimationController::PlayCardAnimation() {
    // A spread still running is stopped first, so that two routines never raise the same cards.
    spread_.Stop();
    if (RewardsClaimView* view = claimView.get()) view->TransferParentsAndActivateCards();
    // Compares by enum order: RARE and the types declared after it get the lowered glow. Only the
    // height changes; the x position is kept.
    if (chestType_ >= ChestType::RARE) {
        for (auto& glow : cardRevealGlowAnimation) {
            if (CardRevealGlowAnimation* g = glow.get(); g != nullptr && g->glow) {
                auto* rt = static_cast<Engine::RectTransform*>(g->glow->transform());
                rt->setAnchoredPosition({rt->anchoredPosition().x, kRareGlowDrop});
            }
        }
    }
    spread_ = StartCoroutine(AnimateCards());
}

// Each glow, even an empty one, takes one interval. Three cards at the default of 1 second take 3
// seconds, and taps and the close button return half a second later.
Engine::Routine MainChestAnimationController::AnimateCards() {
    SetTapButtonState(false);
    isRevealingCardsIsOn = true;
    for (auto& glow : cardRevealGlowAnimation) {
        if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlayNewSound(SoundType::S_UI_CARD_AWARD);
        if (CardRevealGlowAnimation* g = glow.get()) g->Play();
        co_await Engine::WaitForSeconds{interval};
    }
    isRevealingCardsIsOn = false;
    co_await Engine::WaitForSeconds{0.5f};
    SetTapButtonState(true);
    SetShown(closeButton, true);
    co_await Engine::WaitForEndOfFrame{};
    SetActiveFreeGemsButton();
    // The routine drops its own handle as it ends, so a later Stop has no finished routine to act
    // on. Setting spreadDone_ last keeps the offer from being accepted before its price is filled
    // in.
    spread_ = Engine::RoutineHandle();
    spreadDone_ = true;
}

void MainChestAnimationController::SetActiveFreeGemsButton() {
    const ChestSystem::Chest* chest = ChestSystem::ChestCardReveal::OpenedChest();
    // The offer depends on there being an opened chest to draw from again; without one the button
    // stays hidden.
    SetShown(buttonOpenAnotherChest, chest != nullptr);
    if (chest != nullptr && costAmountText) costAmountText->text = std::to_string(chest->GetRequiredGems());
    if (Engine::Button* button = openAnotherButton.get()) button->interactable = true;
}

void MainChestAnimationController::OnOpenAnotherChest() {
    PlayButtonSound();
    ChestSystem::Chest* chest = ChestSystem::ChestCardReveal::OpenedChest();
    DataManager* data = DataManager::Instance.get();
    // spreadDone_ also stops a repeated press from paying twice: ResetView below clears it through
    // HidePhases, and it returns only after the next spread.
    if (chest == nullptr || data == nullptr || !spreadDone_) return;
    const int price = chest->GetRequiredGems();
    if (data->revaroPlayerData.gems < price) {
        ChestNotice::NotEnoughGems(false);
        return;
    }
    AnalyticsManager::LogEvent_Resource_Used(RewardType::GEMS, static_cast<float>(price), "Chest", "OpenAnother");
    // The price is paid as a negative reward, so a price of 30 is added as -30.
    data->AddReward(RewardData(RewardType::GEMS, -price, 0, 0));
    // The old cards and phases are cleared before the claim, because the claim opens the screen
    // again and a later reset would wipe the new cards.
    if (RewardsClaimView* view = claimView.get()) view->ResetView();
    // The same chest object draws again from its snapshot, and the screen opens anew.
    chest->OnClaim();
}

void MainChestAnimationController::HidePhases() {
    // Stopping the routine means its closing lines do not run, so the flags it would have set are
    // put back here by hand.
    spread_.Stop();
    isRevealingCardsIsOn = false;
    spreadDone_ = false;
    SetShown(buttonOpenAnotherChest, false);
    SetShown(closeButton, false);
}

}  // namespace Kovra::Verivi
