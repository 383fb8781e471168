/*
 * Writes the running free-style match's values into the points table each time it is shown,
 * matching rows to values by coin type; in any other mode the table still opens, with its labels
 * left as they were.
 */
#include "hud/feedback/PointValuesView.h"

#include <string>

#include "engine/ui/Text.h"
#include "rules/FreeStyleVeriviGame.h"

namespace Kovra::Verivi {

void PointValuesView::ShowView() {
    gameObject()->SetActive(true);
    const auto* race = dynamic_cast<const FreeStyleVeriviGame*>(BaseVeriviGame::Running());
    if (race == nullptr) return;
    for (const PuckPointInfo& row : puckPointInfos) {
        if (!row.puckPoints) continue;
        switch (row.coinType) {
            case CoinType::A: row.puckPoints->text = std::to_string(race->whitePoint); break;
            case CoinType::B: row.puckPoints->text = std::to_string(race->blackPoint); break;
            case CoinType::KING: row.puckPoints->text = std::to_string(race->kingPoint); break;
            // Rows of other types keep their text.
            default: break;
        }
    }
}

void PointValuesView::HideView() { gameObject()->SetActive(false); }

}  // namespace Kovra::Verivi
