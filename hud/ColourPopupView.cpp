#include "hud/ColourPopupView.h"

#include <string>

namespace Kovra::Verivi {

void ColourPopupView::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void ColourPopupView::ShowView(int index, bool canHide) {
    // Picture 1 is the white set, 0 the black one.
    std::string text = std::string("Your coins are ") + (index == 1 ? "White" : "Black");
    if (!canHide) text += "\nPot your colour; the other side's coins score for them";
    label.Show(text, SHOW_TIME);
}

void ColourPopupView::Update() { label.Tick(); }

}  // namespace Kovra::Verivi
