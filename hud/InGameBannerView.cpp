#include "hud/InGameBannerView.h"

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Kovra::Verivi {

void InGameBannerView::Show(const std::string& title, const std::string& text) {
    left_ = SHOW_TIME;
    if (titleText) {
        titleText->text = title;
        titleText->gameObject()->SetActive(!title.empty());
    }
    if (bodyText) {
        bodyText->text = text;
        bodyText->gameObject()->SetActive(true);
    }
}

void InGameBannerView::Update() {
    if (left_ <= 0.0f) return;
    left_ -= Engine::Time::unscaledDeltaTime();
    if (left_ > 0.0f) return;
    if (titleText) titleText->gameObject()->SetActive(false);
    if (bodyText) bodyText->gameObject()->SetActive(false);
}

}  // namespace Kovra::Verivi
