#include "hud/MatchScreenView.h"


namespace Kovra::Verivi {

void MatchScreenView::ShowView() {
    GameplayView::ShowView();
    gameObject()->SetActive(true);
}

void MatchScreenView::UpdateScore() {
    for (const Engine::Ref<PlayerTeamView>& panel : playerTeamViews) {
        if (panel) panel->UpdateScore();
    }
}

void MatchScreenView::HideView() {
    GameplayView::HideView();
    gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
