#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/RewardData.h"

namespace Kovra::Verivi {

// Rewards earned in a feature that ended before they were collected (an expired pass, an ended
// event), kept in the order they were handed in until the home screen pays them out.
class UnClaimedRewardManager {
public:
    UnClaimedRewardManager() = delete;

    static constexpr std::string_view UNCLAIMED_REWARD_PREFS_KEY = "UNCLAIMED_REWARD_PREFS_KEY";

    static inline std::vector<RewardData> unClaimedRewardDataList;

    // The stored list; empty when nothing is stored or the text is not a list (logged). An entry
    // that is not a reward (an unknown type, a negative amount, fields of the wrong kind) is
    // dropped (logged) and the rest loads.
    static void LoadData();
    static void AddUnClaimedRewards(const std::vector<RewardData>& rewards);
    static void ClearRewards();
    static void SaveData();
    // Removes the first reward and saves, before it is paid: the caller pays what this returns.
    static std::optional<RewardData> TakeFirst();
};

}  // namespace Kovra::Verivi
