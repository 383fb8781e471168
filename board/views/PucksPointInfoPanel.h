#pragma once

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// The panel of what a white puck, a black puck and the queen are worth in the free-style variant;
// it reads the values from the running variant when it is shown.
class PucksPointInfoPanel : public Engine::Component {
public:
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
};

}  // namespace Kovra::Verivi
