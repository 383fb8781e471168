/*
 * Shows and hides the match screen by switching its object after the base class has done its part,
 * and passes score updates to the side panels. Each showing also decides again whether the
 * aim-assist button appears, which takes an online game.
 */
#include "hud/MatchScreenView.h"

#include "core/IGameManager.h"
#include "hud/AimAssistView.h"

namespace Kovra::Verivi {

void MatchScreenView::ShowView() {
    GameplayView::ShowView();
    gameObject()->SetActive(true);
    Init();
}

void MatchScreenView::Init() {
    if (!aimAssistView) return;
    if (IGameManager::Instance && IGameManager::Instance->IsOnlineGame())
        aimAssistView->ShowView();
    else
        aimAssistView->HideView();
}

void MatchScreenView::UpdateScore() {
    // Empty panel slots are skipped.
    for (const Engine::Ref<PlayerTeamView>& panel : playerTeamViews) {
        if (panel) panel->UpdateScore();
    }
}

void MatchScreenView::HideView() {
    GameplayView::HideView();
    gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
