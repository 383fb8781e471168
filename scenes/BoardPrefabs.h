#pragma once

#include "engine/object/GameObject.h"

namespace Kovra::Verivi {
class Verivi;
}

namespace Scenes {

// Layers of the board's query colliders.
inline constexpr int kPuckLayer = 8;
inline constexpr int kStrikerLayer = 9;

// The board of the gameplay scene: the physics step, the board with its nineteen pucks, four
// pockets, four wall triggers and four seats, the boards holder, the camera and the sprite
// registry; art is painted when a renderer is running. Returns the board.
Kovra::Verivi::Verivi* CreateBoard();

}  // namespace Scenes
