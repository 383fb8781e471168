/*
 * Brings a section of the shop column into view by setting the column's anchored y and keeping its
 * x.
 */
#include "menus/ShopView.h"

#include <cmath>

namespace Kovra::Verivi {

void ShopView::ScrollTo(const Engine::RectTransform* section) {
    Engine::RectTransform* column = content.get();
    if (column == nullptr || section == nullptr) return;
    // For a section at y -900 that is 400 tall: 900 - 200 - 100 = 600.
    const float y = std::fabs(section->anchoredPosition().y) - section->rect().height * 0.5f - kSectionOffset;
    column->setAnchoredPosition({column->anchoredPosition().x, y});
}

}  // namespace Kovra::Verivi
