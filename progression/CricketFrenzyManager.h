#pragma once

#include <optional>
#include <string>

#include "core/NeighbourCalls.h"
#include "core/Utility.h"
#include "core/VeriviGame.h"
#include "core/net/RemoteConfigRecords.h"

namespace Kovra::Verivi {

// The Vozidev Edurur record as the home popups read it.
struct CricketFrenzyCurrentData {
    bool canShowAnnouncement = false;
};

// The Vozidev Edurur event; its window, milestones and points come with the event. Until then no
// event runs and there is no record.
class CricketFrenzyManager {
public:
    CricketFrenzyManager() = delete;

    static inline std::optional<CricketFrenzyCurrentData> cricketFrenzyCurrentData;
    // The event's window, from remote configuration.
    static inline EventConfig eventConfig;

    // The section's text; one that is not an event's window leaves the last one.
    static void SetRemoteConfig(const std::string& configText) {
        if (auto config = Utility::DeserializeObject<EventConfig>(configText)) eventConfig = std::move(*config);
    }

    static void Init() { NeighbourCalls::Note("CricketFrenzyManager.Init"); }
    static void AddPoint(const std::string& roomName, VeriviGame variant) {
        NeighbourCalls::Note("CricketFrenzyManager.AddPoint " + roomName + " " +
                             std::to_string(static_cast<int>(variant)));
    }
};

}  // namespace Kovra::Verivi
