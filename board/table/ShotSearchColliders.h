#pragma once

#include <cstdint>

namespace Kovra::Verivi {
class Verivi;
}

namespace Prefabs {

// Layers of the bot's shot search's own query colliders, apart from the board's.
inline constexpr int kSearchPuckLayer = 12;
inline constexpr int kSearchBorderLayer = 13;

// The colliders the bot's shot search queries: under every puck a child circle of the puck's
// physics radius, small enough that a cast starting at a striker's touch point does not report the
// puck it touches; and four thin walls exactly on the playing ranges, each offset by its centre
// relative to the board centre, so the search can tell a wall beside or behind a point from one
// ahead. The board's own colliders stay for the free test, the striker's spot, the aim guide and
// the board's edge.
void AddShotSearchColliders(Kovra::Verivi::Verivi& board);

// The search's layer sets for those colliders and the board's pockets.
std::uint32_t SearchCoinMask();
std::uint32_t SearchBorderMask();
std::uint32_t SearchHoleMask();

}  // namespace Prefabs
