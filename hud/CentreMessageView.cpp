/*
 * Shows a message and counts it down by frame time; each Show restarts the count, and the text
 * object is hidden at zero.
 */
#include "hud/CentreMessageView.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

void CentreMessageView::Show(const std::string& message, float waitTime) {
    // A wait of 2 gives 2.5 seconds; a negative one counts as 0.
    left_ = std::max(waitTime, 0.0f) + FADE_TIME;
    if (!messageText) return;
    messageText->text = message;
    messageText->gameObject()->SetActive(true);
}

void CentreMessageView::Update() {
    if (!messageText || !messageText->gameObject()->activeSelf()) return;
    left_ -= Engine::Time::deltaTime();
    if (left_ <= 0.0f) messageText->gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
