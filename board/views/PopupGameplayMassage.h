#pragma once

#include <string>

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// The short message in the centre of the board: a text, or a row of puck icons between two texts
// (row 0 the wicket puck, any other row the run pucks); each new message restarts its display time.
class PopupGameplayMassage : public Engine::Component {
public:
    int iconRow = -1;  // -1 while a plain message is shown
    std::string before;
    std::string after;
    bool isShown = false;

    virtual void ShowView(int row, const std::string& textBefore, const std::string& textAfter) {
        iconRow = row;
        before = textBefore;
        after = textAfter;
        isShown = true;
    }
    virtual void ShowView(const std::string& msg) {
        iconRow = -1;
        before = msg;
        after.clear();
        isShown = true;
    }
    // Takes the message away at once.
    virtual void HideView() { isShown = false; }
    // The sparkles either side of a successful queen cover.
    virtual void KingCoverEffect(bool isActive) { (void)isActive; }
};

}  // namespace Kovra::Verivi
