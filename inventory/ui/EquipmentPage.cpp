/*
 * Listens for home page changes only while enabled, showing the view on page 3 and hiding it for
 * any other page number.
 */
#include "inventory/ui/EquipmentPage.h"

#include "core/EventManager.h"

namespace Kovra::Verivi {

void EquipmentPage::OnEnable() { EventManager::onHomePageUpdate.Add(this, &EquipmentPage::OnHomePageUpdate); }

void EquipmentPage::OnDisable() { EventManager::onHomePageUpdate.Remove(this, &EquipmentPage::OnHomePageUpdate); }

void EquipmentPage::OnHomePageUpdate(int page) {
    if (!view) return;
    if (page == PAGE) view->ShowView();
    else view->HideView();
}

}  // namespace Kovra::Verivi
