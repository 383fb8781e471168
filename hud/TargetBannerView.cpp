/*
 * Acts only when isShown and the label disagree, so the text isn't rebuilt while it stays up.
 */
#include "hud/TargetBannerView.h"

#include <string>

namespace Kovra::Verivi {

void TargetBannerView::Update() {
    if (isShown && !label.IsShown())
        label.Show("First innings " + finalScore + "\nTarget " + std::to_string(target), 0.0f);
    else if (!isShown && label.IsShown())
        label.Hide();
}

}  // namespace Kovra::Verivi
