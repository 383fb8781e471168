#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The popup that shows the local side its puck colour at the match start.
class CoinBlackOrWhitePopUp : public Engine::Component {
public:
    static inline Engine::Ref<CoinBlackOrWhitePopUp> Instance;
    // `index` picks the puck picture; without `canHide` the explanatory text is shown too.
    virtual void ShowView(int index, bool canHide) {
        (void)index;
        (void)canHide;
    }
};

}  // namespace Kovra::Verivi
