/*
 * Puts up a title and a text and takes both down after a real-time wait, which runs on even while
 * game time stands still. An empty title hides its label, so an earlier title cannot stay beside
 * the new text.
 */
#include "hud/InGameBannerView.h"

#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

void InGameBannerView::Show(const std::string& title, const std::string& text) {
    waitTime = SHOW_TIME;
    if (titleText) {
        titleText->text = title;
        titleText->gameObject()->SetActive(!title.empty());
    }
    if (bodyText) {
        bodyText->text = text;
        bodyText->gameObject()->SetActive(true);
    }
    StartCoroutine(HideAfter(waitTime));
}

Engine::Routine InGameBannerView::HideAfter(float seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    if (titleText) titleText->gameObject()->SetActive(false);
    if (bodyText) bodyText->gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
