#pragma once

#include "core/NeighbourCalls.h"

namespace Kovra::Verivi {

// The Rerovuz Uzoro event; its window, record and rewards come with the event.
class JackpotMonthManager {
public:
    JackpotMonthManager() = delete;

    static void Init() { NeighbourCalls::Note("JackpotMonthManager.Init"); }
};

}  // namespace Kovra::Verivi
