#pragma once

#include "engine/app/FrameSystem.h"

union SDL_Event;

namespace Engine {

// Step 1 of the frame: takes the window's events from SDL (when a window runs), turns them into the
// engine's bottom-left pointer and key events, and starts the frame's input state. Headless runs have
// no SDL events; scripted input queues its events directly and is applied here the same way.
// This is the one place that pumps SDL's event queue, so a quit request from the window lands here.
class InputSystem : public FrameSystem {
public:
    void PollEvents() override;

    // Converts one SDL event; public so the conversion can be tested without a window.
    static void Translate(const SDL_Event& event, int windowWidth, int windowHeight);
};

}  // namespace Engine
