#pragma once

#include <string>

#include "engine/object/HubEvent.h"

namespace Kovra::Verivi {

// Managers of later subsystems that the app core calls exist, until their subsystems arrive, as
// least interfaces whose operations have no behaviour of their own yet. Each such operation reports
// itself here by its name ("HotPlateManager.LoadData"), so what the core asked of them, and in
// which order, stays visible (the start-up chain's order is fixed and other features rely on it).
class NeighbourCalls {
public:
    NeighbourCalls() = delete;

    static inline Engine::HubEvent<const std::string&> onCall;

    static void Note(const std::string& operation) { onCall.Raise(operation); }
};

}  // namespace Kovra::Verivi
