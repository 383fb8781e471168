#pragma once

#include "engine/app/FrameSystem.h"

namespace Engine {

class App;

// Step 10: sizes every canvas for the screen and lays out its subtree before rendering.
class LayoutSystem : public FrameSystem {
public:
    void Layout() override;
    // A new scene is laid out before its first start, so start code reads placed rects.
    void SceneBuilt() override { LayoutAll(); }
    static void LayoutAll();
};

// Adds the input intake, the trigger areas, the UI event system, the layout pass and the UI drawing
// (when the presentation was installed first) to a run, and puts in the device backend for its options.
void InstallInterface(App& app);

}  // namespace Engine
