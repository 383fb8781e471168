/*
 * Runs the base view's step first, then switches the popup's whole object; an empty message keeps
 * the text already there.
 */
#include "hud/WaitingPopupView.h"

#include "engine/ui/Text.h"

namespace Kovra::Verivi {

void WaitingPopupView::ShowView(const std::string& msg) {
    WaitingForPlayerView::ShowView(msg);
    if (messageText && !msg.empty()) messageText->text = msg;
    gameObject()->SetActive(true);
}

void WaitingPopupView::HideView() {
    WaitingForPlayerView::HideView();
    gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
