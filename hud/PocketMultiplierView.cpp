/*
 * Shows the label for values above 1 only, ignoring the delay; a reset returns the multiplier to
 * 1.
 */
#include "hud/PocketMultiplierView.h"

#include <string>

namespace Kovra::Verivi {

void PocketMultiplierView::AnimateIn(int value, float) {
    multiplier = value;
    if (value > 1) label.Show("Pockets x" + std::to_string(value), 0.0f);
    else label.Hide();
}

void PocketMultiplierView::ResetAnimation() {
    multiplier = 1;
    label.Hide();
}

}  // namespace Kovra::Verivi
