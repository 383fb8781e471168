/*
 * Builds the connection-lost popup and passes the player's choice back to the caller. ShowView
 * stores both actions, sets the offline button to match and logs an analytics event on each call.
 * A button press hides the view first and then runs its action, so an action may show the popup
 * again.
 */
#include "menus/popups/NoInternetConnectionView.h"

#include <utility>

#include "menus/popups/MenuScreens.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi {

NoInternetConnectionView* NoInternetConnectionView::Create() {
    auto* view = MenuScreens::Popup<NoInternetConnectionView>("NoInternetConnectionView", "No Internet Connection", 80);
    auto* panel = MenuScreens::PanelOf(view);
    AccountScreens::Label("Message", panel,
                          LocalizationManager::Translate("Please check your connection and try again."), {0, 150});
    AccountScreens::TextButton("Retry", panel, LocalizationManager::Translate("Retry"), {0, -100})
        ->onClick.Add([view] { view->OnRetryButtonClicked(); });
    auto* offline = AccountScreens::TextButton("PlayOffline", panel, LocalizationManager::Translate("Play Offline"),
                                               {0, -300});
    offline->onClick.Add([view] { view->OnOfflineButtonClicked(); });
    view->offlineButton = Engine::Ref<Engine::Button>(offline);
    return view;
}

void NoInternetConnectionView::Awake() { Instance = Engine::Ref<NoInternetConnectionView>(this); }

void NoInternetConnectionView::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void NoInternetConnectionView::ShowView(std::function<void()> actionRetry, std::function<void()> actionOffline) {
    actionRetry_ = std::move(actionRetry);
    actionOffline_ = std::move(actionOffline);
    // Set on every show, so the button does not linger from an earlier call that had an offline
    // action.
    if (offlineButton) offlineButton->gameObject()->SetActive(static_cast<bool>(actionOffline_));
    BaseView::ShowView();
    Plugins::Analytics::AnalyticsManager::LogDesignEvent("NoInternetConnection");
}

bool NoInternetConnectionView::OffersOffline() const {
    return offlineButton && offlineButton->gameObject()->activeSelf() && static_cast<bool>(actionOffline_);
}

void NoInternetConnectionView::OnRetryButtonClicked() {
    HideView();
    // The exchange empties the member before the call; clearing it afterwards would wipe the
    // action of a popup shown again from inside retry.
    if (auto retry = std::exchange(actionRetry_, nullptr)) retry();
}

void NoInternetConnectionView::OnOfflineButtonClicked() {
    if (!actionOffline_) return;
    HideView();
    // The unused retry is released before offline runs, so a ShowView made from inside offline
    // keeps its own retry.
    actionRetry_ = nullptr;
    if (auto offline = std::exchange(actionOffline_, nullptr)) offline();
}

}  // namespace Kovra::Verivi
