#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The popup of the local side's puck colour at the match start.
class CoinBlackOrWhitePopUp : public Engine::Component {
public:
    static inline Engine::Ref<CoinBlackOrWhitePopUp> Instance;
    int index = -1;  // the puck picture shown
    bool canHide = false;
    bool isShown = false;

    // Without `hide` the explanatory text is shown too.
    virtual void ShowView(int pictureIndex, bool hide) {
        index = pictureIndex;
        canHide = hide;
        isShown = true;
    }
};

}  // namespace Kovra::Verivi
