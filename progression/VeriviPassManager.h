#pragma once

#include <string>

#include "core/NeighbourCalls.h"
#include "core/net/RemoteConfigRecords.h"

namespace Kovra::Verivi {

// The season pass's record as the start-up chain reads it.
struct VeriviPassData {
    // The pass view is still to be announced once.
    bool canAnnoucement = false;
};

// The season pass. Its window, levels and points come with the pass; until then no pass runs.
class VeriviPassManager {
public:
    VeriviPassManager() = delete;

    static inline VeriviPassData currenVeriviPassData;
    // The pass's name, window and points, from remote configuration.
    static inline VeriviPassRcData eventConfig;

    static void Init() { NeighbourCalls::Note("VeriviPassManager.Init"); }
    static bool IsEventActive() { return false; }
    // A match may add pass points only while a pass runs.
    static bool CanAddPoints() { return IsEventActive(); }
    static void AddWinPoint(int roomId) { NeighbourCalls::Note("VeriviPassManager.AddWinPoint " + std::to_string(roomId)); }
    static void AddLossPoint(int roomId) { NeighbourCalls::Note("VeriviPassManager.AddLossPoint " + std::to_string(roomId)); }
    static void SaveData() { NeighbourCalls::Note("VeriviPassManager.SaveData"); }
};

}  // namespace Kovra::Verivi
