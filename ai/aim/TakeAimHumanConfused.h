#pragma once

#include "ai/aim/TakeAimHuman1.h"

namespace Kovra::Verivi {

// The plain aim's placement and swing at a shot the bot then thinks better of: held and withdrawn to no
// power, with no touch shown.
class TakeAimHumanConfused : public TakeAimHuman1 {
protected:
    Engine::Routine Sequence() override;
};

}  // namespace Kovra::Verivi
