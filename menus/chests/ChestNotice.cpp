/*
 * Turns the home screen to the shop if asked, then shows a one-button message.
 */
#include "menus/chests/ChestNotice.h"

#include "core/account/LocalizationManager.h"
#include "menus/MainView.h"
#include "menus/popups/PopupManager.h"
#include "menus/popups/PopupSingleButton.h"

namespace Kovra::Verivi {

void ChestNotice::NotEnoughGems(bool toShop) {
    MainView* home = toShop ? MainView::Instance.get() : nullptr;
    if (home != nullptr) home->RedirectTo(kShopPage);
    PopupManager* popups = PopupManager::Instance.get();
    // The notice needs both the manager and its popup; without them the page turn above still
    // stands, but no message appears.
    if (popups == nullptr || !popups->popupSingleButton) return;
    popups->popupSingleButton->ShowView(LocalizationManager::Translate("Notice!"), LocalizationManager::Translate("Not enough gems."),
                                        nullptr);
}

}  // namespace Kovra::Verivi
