#pragma once

#include "menus/view/BufferingView.h"
#include "menus/view/ProcessView.h"

namespace Kovra::Verivi {

// The busy and the process overlay that every scene shares, as the start-up objects make them:
// each hidden, on a canvas of its own above every screen and popup, dimming what is under it and
// taking its taps.
class SharedOverlays {
public:
    // A spinner turning in the middle of the screen.
    static BufferingView* CreateBufferingView();
    // A message in the middle of the screen.
    static ProcessView* CreateProcessView();
};

}  // namespace Kovra::Verivi
