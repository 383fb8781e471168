#pragma once

#include <vector>

#include "board/views/PucksPointInfoPanel.h"
#include "core/CoinType.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kovra::Verivi {

// One row of the points table: a puck type's picture and its points.
struct PuckPointInfo {
    CoinType coinType = CoinType::NONE;
    Engine::Ref<Engine::GameObject> puckParent;
    Engine::Ref<Engine::Text> puckPoints;
};

// The free-style points table: white, black and queen with what each is worth in this match.
class PointValuesView : public PucksPointInfoPanel {
public:
    std::vector<PuckPointInfo> puckPointInfos;

    void ShowView() override;
    void HideView() override;
};

}  // namespace Kovra::Verivi
