#pragma once

#include "engine/object/Transform.h"

namespace Kovra::Verivi {

class Striker;

// Layers of the board's query colliders that the striker tests and casts against.
struct StrikerLayers {
    int puck = 0;
    int striker = 0;
    int hole = 0;
    int border = 0;
};

// The striker template: the disc with its ring, shadow, body and touch target, and its aim line
// with the predicted-path objects, all with their authored values; art is painted when a
// renderer is running. The striker comes out active and not yet initialised for a player.
Striker* CreateStriker(Engine::Transform* parent, const StrikerLayers& layers);

}  // namespace Kovra::Verivi
