#pragma once

namespace Engine {

class Renderer;

// Draws every canvas in sort order, each depth-first in sibling order, with the canvas groups'
// alphas and the rectangular masks applied. Runs as an overlay of the render system, after the world.
class UIRenderer {
public:
    static void DrawAll(Renderer& renderer);
};

}  // namespace Engine
