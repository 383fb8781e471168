/*
 * Builds the line of point values when the panel is shown, so the label is a snapshot of the
 * running game.
 */
#include "hud/PointValuesView.h"

#include "rules/FreeStyleVeriviGame.h"

namespace Kovra::Verivi {

void PointValuesView::OnDestroy() {
    // A newer panel may hold Instance by now, so only its current holder clears it.
    if (Instance.get() == this) Instance = {};
}

std::string PointValuesView::Line() const {
    // Null with no game running or in another variant, which gives an empty line.
    const auto* race = dynamic_cast<const FreeStyleVeriviGame*>(BaseVeriviGame::Running());
    if (race == nullptr) return {};
    return "White " + std::to_string(race->whitePoint) + "   Black " + std::to_string(race->blackPoint) + "   Queen " +
           std::to_string(race->kingPoint);
}

void PointValuesView::ShowView() {
    PucksPointInfoPanel::ShowView();
    label.Show(Line(), 0.0f);
}

void PointValuesView::HideView() {
    PucksPointInfoPanel::HideView();
    label.Hide();
}

}  // namespace Kovra::Verivi
