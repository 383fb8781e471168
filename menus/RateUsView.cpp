/*
 * Builds a popup on canvas order 55 that asks for a rating and offers a Close button, whose
 * handler does no more than hide the view.
 */
#include "menus/RateUsView.h"

#include "menus/popups/MenuScreens.h"

namespace Kovra::Verivi {

RateUsView* RateUsView::Create() {
    auto* view = MenuScreens::Popup<RateUsView>("RateUsView", "Rate Us", 55);
    auto* panel = MenuScreens::PanelOf(view);
    AccountScreens::Label("Message", panel, LocalizationManager::Translate("Enjoying the game? Please rate us!"), {0, 100});
    AccountScreens::TextButton("Close", panel, LocalizationManager::Translate("Close"), {0, -250})
        ->onClick.Add([view] { view->HideView(); });
    return view;
}

}  // namespace Kovra::Verivi
