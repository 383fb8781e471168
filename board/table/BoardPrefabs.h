#pragma once

#include "engine/object/GameObject.h"

namespace Kovra::Verivi {
class Verivi;
}

namespace Prefabs {

// Layers of the board's query colliders.
inline constexpr int kPuckLayer = 8;
inline constexpr int kStrikerLayer = 9;
inline constexpr int kHoleLayer = 10;
inline constexpr int kBorderLayer = 11;
// Half the side of the playing surface and the distance of a pocket's centre from either axis.
inline constexpr float kBoardHalfSide = 5.05f;
inline constexpr float kPocketCentre = 4.45f;

// The board of the gameplay scene: the physics step, the board with its nineteen pucks, four
// pockets, four wall triggers and four seats with a striker each (under the board's "Strikers",
// named by seat type, waiting inactive on the seat's baseline for a player to take it), the boards
// holder, the camera and the sprite registry; art is painted when a renderer is running. Returns
// the board.
Kovra::Verivi::Verivi* CreateBoard();

}  // namespace Prefabs
