#pragma once

#include "board/player/StrikerPowerAction.h"

namespace Kovra::Verivi {

// The bot's release: the power was decided by its aim, so the striker is hit as soon as the action
// becomes current.
class AIStrikerPowerAction : public ExactCloneable<AIStrikerPowerAction, StrikerPowerAction> {
public:
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Kovra::Verivi
