/*
 * Runs the placing and aiming part of a turn, between Activate and Deactivate. Slider values move
 * the striker along its baseline, a press on the disc opens the aim line, and a release with
 * enough pull stores the line's power in the handler's strikerPowerAction and asks the handler to
 * activate it. OnShoot reaches the same hand-over with a power given by its caller. The press and
 * release handlers are paired through isPointerDown, not through isActive.
 */
#include "board/player/StrikerAimAction.h"

#include "board/match/IMatchHost.h"
#include "board/match/IMatchMode.h"
#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/player/StrikerButton.h"
#include "board/player/Trajectory.h"
#include "board/views/GameplayUIManager.h"
#include "core/IGameManager.h"

namespace Kovra::Verivi {

namespace {

Striker* StrikerOf(const StrikerAimAction& action) {
    if (!action.actionHandler || !action.actionHandler->player) return nullptr;
    return action.actionHandler->player->striker;
}

Trajectory* LineOf(const StrikerAimAction& action) {
    Striker* striker = StrikerOf(action);
    return striker != nullptr ? striker->trajectory.get() : nullptr;
}

StrikerPowerView* SliderView() {
    if (!GameplayUIManager::Instance || !GameplayUIManager::Instance->gameplayView) return nullptr;
    return GameplayUIManager::Instance->gameplayView->strikerPowerView.get();
}

}  // namespace

bool StrikerAimAction::CanActive() { return false; }

void StrikerAimAction::OnEnable() { isPointerDown = false; }

void StrikerAimAction::Activate() {
    if (isActive) return;
    isActive = true;
    setEnabled(true);
    Striker* striker = StrikerOf(*this);
    if (striker != nullptr && striker->strikerButton) striker->strikerButton->isInteractable = true;
    if (StrikerPowerView* view = SliderView()) {
        // The callback captures a handle and tests it on each call, so a slider value that arrives
        // when the handle is empty is ignored.
        Engine::Ref<StrikerAimAction> self(this);
        view->ShowView(true, [self](float ratio) {
            if (self) self->SetStrikerPosition(ratio);
        });
    }
    if (Trajectory* line = LineOf(*this)) line->Show(true);
}

void StrikerAimAction::Deactivate() {
    if (!isActive) return;
    Striker* striker = StrikerOf(*this);
    if (striker != nullptr && striker->strikerButton) striker->strikerButton->isInteractable = false;
    // Dropping the press here makes a release that comes after deactivation return early in
    // InputManager_onPointerUp.
    isPointerDown = false;
    isActive = false;
    setEnabled(false);
    if (StrikerPowerView* view = SliderView()) view->HideView();
    if (Trajectory* line = LineOf(*this)) line->Hide();
}

void StrikerAimAction::SetStrikerPosition(float ratio) {
    currentRatio = ratio;
    Striker* striker = StrikerOf(*this);
    if (striker == nullptr) return;
    // The same ratio-to-point map the hit starts from, so the shot leaves from the spot shown.
    striker->SetStrikerIfPositionValid(striker->GetPositionFromRatio(ratio));
}

void StrikerAimAction::InputManager_onPointerDown() {
    Striker* striker = StrikerOf(*this);
    // On a spot that is not valid no drag starts, and since isPointerDown stays false the matching
    // release is ignored too.
    if (striker == nullptr || !striker->IsMyPositionValid()) return;
    if (striker->trajectory) striker->trajectory->EnableTrajactory();
    isPointerDown = true;
    pointerDownActions.Raise();
}

void StrikerAimAction::InputManager_onPointerUp() {
    IMatchMode* mode = IMatchHost::Mode();
    if (!isPointerDown || mode == nullptr) return;
    // Cleared before the checks below, so whichever way this release ends, a second one does
    // nothing.
    isPointerDown = false;
    Trajectory* line = LineOf(*this);
    if (line != nullptr) line->DisableTrajactory();
    Striker* striker = StrikerOf(*this);
    if (striker == nullptr || !striker->IsMyPositionValid()) {
        if (StrikerPowerView* view = SliderView()) view->ResetSliderQuick();
        return;
    }
    // The order matters: StopTimer is called only once the pull is long enough, so a short pull
    // leaves the timer running. With a minPowerOffset of 0.08, a power of 0.05 goes straight to
    // pointerUpActions; 0.08 goes on to StopTimer, and a refusal there ends in pointerUpActions as
    // well.
    if (line != nullptr && line->powerAmount >= line->minPowerOffset && mode->StopTimer()) {
        ActionHandler* handler = actionHandler.get();
        if (handler != nullptr && handler->strikerPowerAction) {
            handler->strikerPowerAction->power = line->powerAmount;
            handler->ActivateAction(handler->strikerPowerAction.get());
        }
        return;
    }
    pointerUpActions.Raise();
}

void StrikerAimAction::OnShoot(float power) {
    IMatchMode* mode = IMatchHost::Mode();
    if (mode == nullptr) return;
    Trajectory* line = LineOf(*this);
    if (line != nullptr) line->DisableTrajactory();
    Striker* striker = StrikerOf(*this);
    if (striker == nullptr || !striker->IsMyPositionValid()) {
        if (StrikerPowerView* view = SliderView()) view->ResetSliderQuick();
        return;
    }
    if (line != nullptr && power < line->minPowerOffset) return;
    // The shot was already decided elsewhere; a refusing timer must not drop it.
    (void)mode->StopTimer();
    ActionHandler* handler = actionHandler.get();
    if (handler == nullptr || !handler->strikerPowerAction) return;
    // The power must be in place before the activation, because StrikerPowerAction strikes from
    // inside its own Activate.
    handler->strikerPowerAction->power = power;
    handler->ActivateAction(handler->strikerPowerAction.get());
}

}  // namespace Kovra::Verivi
