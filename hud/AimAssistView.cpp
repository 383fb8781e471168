/*
 * Keeps the aim-assist button in step with AimAssistManager, which holds the price and decides
 * whether a use is allowed. The manager's three events drive the redraws: an update checks whose
 * turn it is, a consumed use dims the button, and an enable clears the hint. A tap goes the other
 * way, asking the manager for a use and, once accepted, reporting the cost and adding time to the
 * turn.
 */
#include "hud/AimAssistView.h"

#include "board/player/AimAssistManager.h"
#include "core/IGameManager.h"
#include "core/RewardType.h"
#include "core/SoundManager.h"
#include "core/VeriviGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "online/NetworkManager.h"
#include "online/PunNetwork.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi {

namespace {

AimAssistManager* Manager() { return AimAssistManager::Instance.get(); }

}  // namespace

// The last call overrides the state just read, so the button starts dimmed and unusable even when
// a use could be paid; a later manager event has to enable it.
void AimAssistView::OnEnable() {
    Subscribe(true);
    OnUpdateAimAssistState();
    SetAimAssistView(false);
}

void AimAssistView::OnDisable() { Subscribe(false); }

void AimAssistView::OnDestroy() { Subscribe(false); }

// Removing before adding keeps one subscription per event however often the view is enabled, and
// lets OnDisable and OnDestroy both call this.
void AimAssistView::Subscribe(bool on) {
    AimAssistManager::onAimAssistEnable.Remove(this, &AimAssistView::OnAimAssistEnable);
    AimAssistManager::onAimAssistConsumed.Remove(this, &AimAssistView::OnAimAssistConsumed);
    AimAssistManager::onAimAssistUpdate.Remove(this, &AimAssistView::OnAimAssistUpdate);
    if (!on) return;
    AimAssistManager::onAimAssistEnable.Add(this, &AimAssistView::OnAimAssistEnable);
    AimAssistManager::onAimAssistConsumed.Add(this, &AimAssistView::OnAimAssistConsumed);
    AimAssistManager::onAimAssistUpdate.Add(this, &AimAssistView::OnAimAssistUpdate);
}

void AimAssistView::OnUpdateAimAssistState() {
    const AimAssistManager* manager = Manager();
    if (aimAssistButton) aimAssistButton->interactable = manager != nullptr && manager->CanUseAimAssist();
    // Without a manager the button is disabled, but the cost and gem icon keep their last state.
    if (manager == nullptr) return;
    if (aimAssistCost) aimAssistCost->text = manager->GetAimAssistCost();
    if (gemsImage) gemsImage->gameObject()->SetActive(!manager->IsFree());
}

void AimAssistView::SetAimAssistView(bool state) {
    if (aimAssistButton) aimAssistButton->interactable = state;
    if (canvasGroup) canvasGroup->alpha = state ? 1.0f : DIMMED_ALPHA;
    if (Manager() != nullptr && Manager()->isShowTutorial) CheckForTutorial(state);
}

// Hides the hint first, so a false state or a refused tutorial also clears an earlier one. A soft
// tutorial shows the hint without the dark backdrop.
void AimAssistView::CheckForTutorial(bool state) {
    CheckForTutorialActions();
    const AimAssistManager* manager = Manager();
    if (!state || manager == nullptr || !manager->CanStartTutorial()) return;
    if (tutorialHintObject) tutorialHintObject->SetActive(true);
    if (blackBG) blackBG->SetActive(!manager->isSoftTutorial);
}

void AimAssistView::CheckForTutorialActions() {
    if (tutorialHintObject) tutorialHintObject->SetActive(false);
    if (blackBG) blackBG->SetActive(false);
}

void AimAssistView::OnAimAssistEnable() {
    CheckForTutorialActions();
    OnUpdateAimAssistState();
}

void AimAssistView::OnAimAssistConsumed() {
    SetAimAssistView(false);
    if (aimAssistButton) aimAssistButton->interactable = false;
}

void AimAssistView::OnAimAssistUpdate() {
    const BaseGameMode* mode = BaseGameMode::Running();
    const bool mine = mode != nullptr && mode->IsMyTurn();
    SetAimAssistView(mine);
    // Runs after SetAimAssistView, which makes the button usable on turn alone; this narrows it to
    // what the manager allows. On an own turn with no use available, the button is fully opaque
    // but can't be pressed.
    if (mine) OnUpdateAimAssistState();
}

void AimAssistView::OnAimAssistTap() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_UI_BUTTON_DEFAULT);
    AimAssistManager* manager = Manager();
    if (manager == nullptr) return;
    // The use raises the price, so the report takes the price the person saw; a tap the manager
    // refuses (a second tap before the button dims) is neither reported nor paid with time.
    const int cost = manager->currentAimAssistCost;
    if (!manager->OnUseAimAssist()) return;
    FireResourceEvent(cost);
    AddExtraTime();
}

void AimAssistView::FireResourceEvent(int cost) {
    const BaseVeriviGame* game = BaseVeriviGame::Running();
    // With no game running the report falls back to BLACK_AND_WHITE; the item name is the
    // variant's name followed by "_AimAssist".
    const VeriviGame variant = game != nullptr ? game->veriviGame : VeriviGame::BLACK_AND_WHITE;
    Kovra::Plugins::Analytics::AnalyticsManager::LogEvent_Resource_Used(
        RewardType::GEMS, static_cast<float>(cost), ITEM_TYPE, std::string(VeriviGameName(variant)) + ITEM_SUFFIX);
}

void AimAssistView::AddExtraTime() {
    if (IGameManager::Instance && IGameManager::Instance->IsPureOnlineGame()) {
        if (NetworkManager::Instance && NetworkManager::Instance->punNetwork) NetworkManager::Instance->punNetwork->AddTime(EXTRA_TIME);
        // Returns even when there is no network object, so a room match never extends the turn on
        // this phone alone.
        return;
    }
    if (BaseGameMode* mode = BaseGameMode::Running()) mode->AddTime(EXTRA_TIME);
}

}  // namespace Kovra::Verivi
