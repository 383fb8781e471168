#pragma once

#include <string>

#include "core/NeighbourCalls.h"
#include "core/Utility.h"
#include "core/net/RemoteConfigRecords.h"

namespace Kovra::Verivi {

// The Rerovuz Uzoro event; its window, record and rewards come with the event.
class JackpotMonthManager {
public:
    JackpotMonthManager() = delete;

    // The event's window, from remote configuration.
    static inline EventConfig eventConfig;

    // The section's text; one that is not an event's window leaves the last one.
    static void SetRemoteConfig(const std::string& configText) {
        if (auto config = Utility::DeserializeObject<EventConfig>(configText)) eventConfig = std::move(*config);
    }

    static void Init() { NeighbourCalls::Note("JackpotMonthManager.Init"); }
};

}  // namespace Kovra::Verivi
