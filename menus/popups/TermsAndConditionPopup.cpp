/*
 * Holds a caller's callback back until the terms are accepted. The stored setting decides the path
 * in ShowView; onAccepted_ carries the callback over the wait to OnAcceptButtonClicked, which
 * empties it as it runs it. One callback is kept, so a second ShowView before the acceptance
 * replaces the first.
 */
#include "menus/popups/TermsAndConditionPopup.h"

#include <utility>

#include "engine/prefs/PlayerPrefs.h"
#include "menus/popups/MenuScreens.h"

namespace Kovra::Verivi {

// A setting that was not written yet reads as 0, which counts as not accepted.
int TermsAndConditionPopup::TermsAndConditionAccepted() { return Engine::PlayerPrefs::GetInt(PREFS_KEY, 0); }

void TermsAndConditionPopup::TermsAndConditionAccepted(int accepted) {
    Engine::PlayerPrefs::SetInt(PREFS_KEY, accepted);
}

TermsAndConditionPopup* TermsAndConditionPopup::Create() {
    auto* view = MenuScreens::Popup<TermsAndConditionPopup>("TermsAndConditionPopup", "Terms and Conditions", 60);
    auto* panel = MenuScreens::PanelOf(view);
    AccountScreens::Label("Message", panel,
                          LocalizationManager::Translate("Please read and accept our terms and privacy policy to play."),
                          {0, 100});
    AccountScreens::TextButton("Accept", panel, LocalizationManager::Translate("Accept"), {0, -250})
        ->onClick.Add([view] { view->OnAcceptButtonClicked(); });
    return view;
}

void TermsAndConditionPopup::Awake() { Instance = Engine::Ref<TermsAndConditionPopup>(this); }

void TermsAndConditionPopup::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void TermsAndConditionPopup::ShowView(std::function<void()> onAccepted) {
    if (TermsAndConditionAccepted() == 1) {
        if (onAccepted) onAccepted();
        return;
    }
    onAccepted_ = std::move(onAccepted);
    BaseView::ShowView();
}

void TermsAndConditionPopup::OnAcceptButtonClicked() {
    // Stored before the callback runs, so a callback that calls ShowView again finds the terms
    // accepted and goes straight on.
    TermsAndConditionAccepted(1);
    HideView();
    if (auto accepted = std::exchange(onAccepted_, nullptr)) accepted();
}

}  // namespace Kovra::Verivi
