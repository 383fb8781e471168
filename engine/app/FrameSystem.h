#pragma once

namespace Engine {

// A part of the engine that takes a turn in the frame beside the object model: the window and
// input backend, the UI event system, trigger areas, animators, layout and rendering. Each phase
// is called at its place in the frame order; a system overrides only the phases it works in.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // Step 1: platform events and input.
    virtual void PollEvents() {}
    // Step 1, right after a scene was built and created, before any of its objects starts.
    virtual void SceneBuilt() {}
    // Step 4b: inside each fixed step, after the fixed updates.
    virtual void AfterFixedUpdate() {}
    // Step 5: pointer and UI event dispatch.
    virtual void DispatchEvents() {}
    // Step 8: animators and clip players.
    virtual void Animate() {}
    // Step 10, before render.
    virtual void Layout() {}
    virtual void Render() {}
};

}  // namespace Engine
