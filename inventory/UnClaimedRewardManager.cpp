/*
 * Keeps a queue of uncollected rewards in memory and mirrors it as JSON text in the player
 * preferences. LoadData must run before anything is added or taken, since each change rewrites the
 * whole stored list from memory.
 */
#include "inventory/UnClaimedRewardManager.h"

#include <string>

#include "core/Logger.h"
#include "core/NeighbourCalls.h"
#include "core/Utility.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonReader.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Kovra::Verivi {

namespace {

bool IsReward(const RewardData& r) {
    // The range check relies on COINS being the lowest reward type and Emote the highest; a type
    // numbered beyond Emote would be dropped on load.
    const int type = static_cast<int>(r.typeOfReward);
    return type >= static_cast<int>(RewardType::COINS) && type <= static_cast<int>(RewardType::Emote) &&
           r.amountOfReward >= 0 && r.inventoryRewardId >= 0 && r.roomId >= 0;
}

}  // namespace

void UnClaimedRewardManager::LoadData() {
    NeighbourCalls::Note("UnClaimedRewardManager.LoadData");
    // Emptied first, so a second load does not double the list and a failed one leaves nothing
    // behind.
    unClaimedRewardDataList.clear();
    const std::string text = Engine::PlayerPrefs::GetString(UNCLAIMED_REWARD_PREFS_KEY);
    if (text.empty()) return;
    Engine::Json tree;
    std::string error;
    if (!Engine::JsonDocument::Parse(text, tree, error) || !tree.is_array()) {
        Logger::LogError("UnClaimedRewardManager: the stored list cannot be read; it starts empty");
        return;
    }
    for (std::size_t i = 0; i < tree.size(); ++i) {
        Engine::JsonReader<Engine::JsonForm::General> reader;
        RewardData reward;
        if (reader.Read(tree[i], reward) && IsReward(reward)) {
            unClaimedRewardDataList.push_back(reward);
        } else {
            Logger::LogError("UnClaimedRewardManager: dropped stored reward " + std::to_string(i));
        }
    }
}

void UnClaimedRewardManager::AddUnClaimedRewards(const std::vector<RewardData>& rewards) {
    unClaimedRewardDataList.insert(unClaimedRewardDataList.end(), rewards.begin(), rewards.end());
    SaveData();
}

void UnClaimedRewardManager::ClearRewards() {
    unClaimedRewardDataList.clear();
    SaveData();
}

void UnClaimedRewardManager::SaveData() {
    Engine::PlayerPrefs::SetString(UNCLAIMED_REWARD_PREFS_KEY, Utility::SerializeObject(unClaimedRewardDataList));
}

std::optional<RewardData> UnClaimedRewardManager::TakeFirst() {
    if (unClaimedRewardDataList.empty()) return std::nullopt;
    const RewardData first = unClaimedRewardDataList.front();
    // Removed and saved before the caller pays, so an interruption in between cannot pay the
    // reward twice, though it can lose it.
    unClaimedRewardDataList.erase(unClaimedRewardDataList.begin());
    SaveData();
    return first;
}

}  // namespace Kovra::Verivi
