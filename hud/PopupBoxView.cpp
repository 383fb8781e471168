#include "hud/PopupBoxView.h"

namespace Kovra::Verivi {

void PopupBoxView::ShowView(int row, const std::string& textBefore, const std::string& textAfter) {
    PopupGameplayMassage::ShowView(row, textBefore, textAfter);
    // Row 0 is the wicket puck, every other row the run pucks.
    const std::string icon = row == 0 ? "[wicket puck]" : "[run puck]";
    label.Show(textBefore + " " + icon + " " + textAfter, SHOW_TIME);
}

void PopupBoxView::ShowView(const std::string& msg) {
    PopupGameplayMassage::ShowView(msg);
    label.Show(msg, SHOW_TIME);
}

void PopupBoxView::HideView() {
    PopupGameplayMassage::HideView();
    label.Hide();
}

void PopupBoxView::Update() {
    label.Tick();
    isShown = label.IsShown();
}

}  // namespace Kovra::Verivi
