#pragma once

#include "engine/object/Event.h"

namespace Kovra::Verivi {

// The aim assist's events, as far as the board listens to them.
class AimAssistManager {
public:
    static inline Engine::Event<> onAimAssistEnable;
    static inline Engine::Event<> onAimAssistConsumed;
};

}  // namespace Kovra::Verivi
