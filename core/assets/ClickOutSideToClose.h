#pragma once

#include "engine/object/Component.h"

namespace Kovra::Verivi {

// Closes its panel when the player taps anywhere outside it: in a frame in which any pointer button
// goes down, the object stays active only while the interface's selected object is itself or one of
// its active descendants.
class ClickOutSideToClose : public Engine::Cloneable<ClickOutSideToClose> {
protected:
    void Update() override;
};

}  // namespace Kovra::Verivi
