#pragma once

#include "engine/math/Vector2.h"
#include "hud/TeamPanelLook.h"

namespace Engine {
class Transform;
}

namespace Kovra::Verivi {
class TeamPanelView;
}

namespace Prefabs {

// One side's panel of the match screen, 500 × 190 at `at` of its parent: a lit border and glow on
// its side's turn, one player's picture in its frame with the turn ring round it, the name, the
// puck badge, the pocketed count with its bar (black and white, disc pool), the points with the
// target and what is still needed (free style, cricket style), the batting or bowling badge
// (cricket) and the pocketed queen; under it the goal of the match.
Kovra::Verivi::TeamPanelView* CreateTeamPanel(const char* name, Engine::Transform* parent, Engine::Vector2 at,
                                              const Kovra::Verivi::TeamPanelLook& look);

}  // namespace Prefabs
