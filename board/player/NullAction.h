#pragma once

#include "board/player/BaseAction.h"

namespace Kovra::Verivi {

// The idle action between turns: no input reaches the striker.
class NullAction : public ExactCloneable<NullAction, BaseAction> {
public:
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Kovra::Verivi
