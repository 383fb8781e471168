#pragma once

#include <string>

#include "core/NeighbourCalls.h"
#include "core/net/RemoteConfigRecords.h"

namespace Kovra::Verivi {

enum class AdPassType { COMMON = 0, GEMS = 1 };

// One ad pass (the common one or the gems one); its reward tables and timers come with the pass.
class AdPassManager {
public:
    explicit AdPassManager(AdPassType t) : type(t) {}

    AdPassType type;
    // The pass's reward tables and reset times, from its remote-configuration section.
    AdPassRewardData adPassRewardData;

    // Loads the pass's save and arms or expires its timers.
    void OnRevaroDataFetched() {
        NeighbourCalls::Note(type == AdPassType::GEMS ? "AdPassManager(GEMS).OnRevaroDataFetched"
                                                      : "AdPassManager(COMMON).OnRevaroDataFetched");
    }
};

// Where the two ad passes are found.
class AdPassInstanceHandler {
public:
    AdPassInstanceHandler() = delete;

    // The gems pass for GEMS, the common pass for any other type.
    static AdPassManager& GetAdPassManager(AdPassType adPassType) {
        static AdPassManager common(AdPassType::COMMON);
        static AdPassManager gems(AdPassType::GEMS);
        return adPassType == AdPassType::GEMS ? gems : common;
    }
};

}  // namespace Kovra::Verivi
