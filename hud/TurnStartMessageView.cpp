/*
 * Writes the message and switches only the text's own object on and off; without a text both calls
 * do nothing.
 */
#include "hud/TurnStartMessageView.h"

#include "engine/ui/Text.h"

namespace Kovra::Verivi {

void TurnStartMessageView::Show(const std::string& msg) {
    if (!messageText) return;
    messageText->text = msg;
    messageText->gameObject()->SetActive(true);
}

void TurnStartMessageView::Hide() {
    if (messageText) messageText->gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
