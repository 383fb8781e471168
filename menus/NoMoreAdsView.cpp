/*
 * Builds a popup on canvas order 55 with a message and a Close button; the button sits in the
 * view's own panel, so its handler refers to the view by plain pointer.
 */
#include "menus/NoMoreAdsView.h"

#include "menus/popups/MenuScreens.h"

namespace Kovra::Verivi {

NoMoreAdsView* NoMoreAdsView::Create() {
    auto* view = MenuScreens::Popup<NoMoreAdsView>("NoMoreAdsView", "No More Ads", 55);
    auto* panel = MenuScreens::PanelOf(view);
    AccountScreens::Label("Message", panel, LocalizationManager::Translate("Remove all adverts for good."), {0, 100});
    AccountScreens::TextButton("Close", panel, LocalizationManager::Translate("Close"), {0, -250})
        ->onClick.Add([view] { view->HideView(); });
    return view;
}

}  // namespace Kovra::Verivi
