#include "hud/MatchScreenView.h"


namespace Kovra::Verivi {

void MatchScreenView::ShowView() {
    GameplayView::ShowView();
    gameObject()->SetActive(true);
}

void MatchScreenView::HideView() {
    GameplayView::HideView();
    gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
