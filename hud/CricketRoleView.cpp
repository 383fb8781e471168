/*
 * Pairs the base role message with a timed label; isShown is copied from the label every update,
 * so expiry clears it.
 */
#include "hud/CricketRoleView.h"

namespace Kovra::Verivi {

void CricketRoleView::ShowView(TeamType teamType) {
    CricketMessage::ShowView(teamType);
    label.Show(title + " " + role + "\n" + goal, SHOW_TIME);
}

void CricketRoleView::HideView() {
    CricketMessage::HideView();
    label.Hide();
}

void CricketRoleView::Update() {
    label.Tick();
    isShown = label.IsShown();
}

}  // namespace Kovra::Verivi
