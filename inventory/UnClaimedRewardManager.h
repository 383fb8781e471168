#pragma once

#include <string_view>
#include <vector>

#include "core/Logger.h"
#include "core/NeighbourCalls.h"
#include "core/RewardData.h"
#include "core/Utility.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Kovra::Verivi {

// Rewards the player earned but has not claimed yet (ended events, an expired pass).
class UnClaimedRewardManager {
public:
    UnClaimedRewardManager() = delete;

    static constexpr std::string_view PREFS_KEY = "UNCLAIMED_REWARD_PREFS_KEY";

    static inline std::vector<RewardData> unClaimedRewardDataList;

    // An empty list when nothing is stored, or when the stored text cannot be read.
    static void LoadData() {
        NeighbourCalls::Note("UnClaimedRewardManager.LoadData");
        unClaimedRewardDataList.clear();
        const std::string text = Engine::PlayerPrefs::GetString(PREFS_KEY);
        if (text.empty()) return;
        if (auto list = Utility::DeserializeObject<std::vector<RewardData>>(text)) {
            unClaimedRewardDataList = std::move(*list);
        } else {
            Logger::LogError("UnClaimedRewardManager: the stored list cannot be read; it starts empty");
        }
    }
};

}  // namespace Kovra::Verivi
