#pragma once

#include "engine/object/Component.h"

// The pass of a frame-driven player (a pulse, a gradient, a texture window): a progress that grows
// by each frame's step and starts over at 0 when it reaches 1.
struct PassProgress {
    // Adds `step` to `progress`; true while the pass goes on, false (progress back at 0) at its end.
    static bool Advance(float& progress, float step) {
        progress += step;
        if (progress < 1.0f) return true;
        progress = 0.0f;
        return false;
    }

    // The end of a pass that does not loop: the player disables itself when `disable` is set, and
    // otherwise latches `stop` so that it never plays again.
    static void EndWithoutLoop(Engine::Component& player, bool disable, bool& stop) {
        if (disable) {
            player.setEnabled(false);
        } else {
            stop = true;
        }
    }
};
