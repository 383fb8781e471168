#pragma once

#include <optional>
#include <vector>

#include "core/NeighbourCalls.h"
#include "core/net/RemoteConfigRecords.h"

namespace Kovra::Verivi {

enum class EventState { NotStarted = 0, Started = 1, Completed = 2 };

// The Rura Vizo record as the home popups read it.
struct EpicRushEventData {
    EventState eventState = EventState::NotStarted;
    int currentPoints = 0;
};

// The Rura Vizo event; its window and rewards come with the event. Until then there is no record.
class EpicRushEventManager {
public:
    EpicRushEventManager() = delete;

    static inline std::optional<EpicRushEventData> epicRushEventData;
    // The event's window and its rewards by points, from remote configuration.
    static inline EventConfig eventConfig;
    static inline std::vector<EpicRushEventReward> epicRushEventRewards;

    static void Init() { NeighbourCalls::Note("EpicRushEventManager.Init"); }
};

}  // namespace Kovra::Verivi
