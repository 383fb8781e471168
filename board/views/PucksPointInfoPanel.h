#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The panel of the free-style point values of white, black and king coins; it reads them from the
// free-style variant when it draws.
class PucksPointInfoPanel : public Engine::Component {
public:
    static inline Engine::Ref<PucksPointInfoPanel> Instance;
    bool isShown = false;

    virtual void ShowView() { isShown = true; }
    virtual void HideView() { isShown = false; }
};

}  // namespace Kovra::Verivi
