/*
 * Shows progress towards the win chest and lets the player claim it. Each home update restarts a
 * short fill from where the bar stands; when it ends, filledTo_ takes the reached share and SetUI
 * switches between the bar and the claim look. A click reads that same value, so the chest can be
 * claimed once the fill has finished, and until then the click opens the pop-up.
 */
#include "menus/chests/WinChestUI.h"
#include "menus/chests/ChestTexts.h"

#include <cmath>

#include "core/EventManager.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "inventory/chests/ChestDataManager.h"
#include "inventory/chests/WinChestManager.h"
#include "menus/popups/ButtonSound.h"

namespace Kovra::Verivi {

using ChestSystem::ChestDataManager;
using ChestSystem::WinChestManager;

int WinChestUI::Progress() {
    const ChestDataManager* chests = ChestDataManager::Instance.get();
    return chests != nullptr ? chests->GetWinChestProgress() : 0;
}

int WinChestUI::Goal() {
    const WinChestManager* manager = WinChestManager::Instance.get();
    // Without a manager the first goal stands in, so the text still has a number to show.
    return manager != nullptr ? manager->GoalToWin() : WinChestManager::FIRST_GOAL;
}

void WinChestUI::OnEnable() {
    if (progressText) progressText->text = ChestTexts::OutOf(Progress(), Goal());
    EventManager::onHomePanelUpdate.Add(this, &WinChestUI::UpdateProgressBar);
    if (claimText) claimText->gameObject()->SetActive(false);
    UpdateProgressBar();
}

void WinChestUI::OnDisable() {
    EventManager::onHomePanelUpdate.Remove(this, &WinChestUI::UpdateProgressBar);
    fill_.Stop();
}

void WinChestUI::UpdateProgressBar() {
    // Starting from the fill on show lets an update that interrupts another carry on without a
    // jump.
    const float start = progressFillBar ? progressFillBar->fillAmount() : 0.0f;
    const float end = Goal() > 0 ? static_cast<float>(Progress()) / static_cast<float>(Goal()) : 0.0f;
    fill_.Stop();
    // A routine needs an active object; if hidden, the bar catches up through OnEnable.
    if (gameObject()->activeInHierarchy()) fill_ = StartCoroutine(FillBarAnimation(start, end));
}

Engine::Routine WinChestUI::FillBarAnimation(float start, float end) {
    float t = 0.0f;
    while (t < 1.0f) {
        // Twice the frame time makes the fill last half a second. From 0.2 to 0.6, the bar stands
        // at 0.4 after a quarter of a second.
        t += 2.0f * Engine::Time::deltaTime();
        if (progressFillBar) progressFillBar->setFillAmount(std::fmin(1.0f, start + std::fmin(t, 1.0f) * (end - start)));
        co_await Engine::NextFrame{};
    }
    // The bar's image holds at most a full fill; the count itself may run past the goal.
    if (progressFillBar) progressFillBar->setFillAmount(std::fmin(1.0f, end));
    fill_ = Engine::RoutineHandle();
    // The share is kept without the cap, so 6 of 5 gives 1.2 and still counts as claimable. It
    // must be set before SetUI, which reads it through Claimable.
    filledTo_ = end;
    SetUI();
}

bool WinChestUI::Claimable() const { return filledTo_ >= 1.0f; }

void WinChestUI::SetUI() {
    if (progressText) progressText->text = ChestTexts::OutOf(Progress(), Goal());
    const bool full = Claimable();
    if (claimText) claimText->gameObject()->SetActive(full);
    if (progressBarGO) progressBarGO->SetActive(!full);
    if (claimableAnimation) claimableAnimation->SetActive(full);
    if (buttonImage) buttonImage->color = full ? Engine::Color{1.0f, 0.82f, 0.3f, 1} : Engine::Color{0.55f, 0.6f, 0.75f, 1};
}

void WinChestUI::Update() {
    // The claimable chest's glow breathes.
    if (!claimableAnimation || !claimableAnimation->activeSelf()) return;
    // The scale swings between 0.92 and 1.08 about every 1.6 seconds, on unscaled time so that it
    // keeps moving when game time is paused.
    const float s = 1.0f + 0.08f * std::sin(Engine::Time::unscaledTime() * 4.0f);
    claimableAnimation->transform()->setLocalScale({s, s, 1});
}

void WinChestUI::OnWinChestButtonClicked() {
    PlayButtonSound();
    if (Claimable()) {
        if (WinChestManager* manager = WinChestManager::Instance.get()) manager->ClaimChest();
        // Cleared at once, so a second click during the refill opens the pop-up instead of
        // claiming again.
        filledTo_ = 0.0f;
        UpdateProgressBar();
        return;
    }
    ShowPopUp();
}

void WinChestUI::ShowPopUp() {
    // Copies what the bar and text show at this moment; the pop-up does not follow them
    // afterwards.
    if (popUpProgressFillBar && progressFillBar) popUpProgressFillBar->setFillAmount(progressFillBar->fillAmount());
    if (popUpProgressText && progressText) popUpProgressText->text = progressText->text;
    if (winChestPopUp) winChestPopUp->SetActive(true);
}

}  // namespace Kovra::Verivi
