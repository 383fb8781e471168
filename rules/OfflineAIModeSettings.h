#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/BotProfileData.h"
#include "rules/PlayerLevelBotConfiguration.h"

namespace Kovra::Verivi {

// The authored tables of the online-looking computer match (assets/ai/offlineaimode.json): the
// invented opponent's equipment by the player's level, the rematch chance by room and the
// opponent's statistics ranges by bot strength.
struct OfflineAIModeSettings {
    static constexpr const char* kAssetPath = "ai/offlineaimode.json";

    std::vector<PlayerLevelBotConfiguration> playerLevelBotConfigurations;
    std::vector<AIRematchPossibility> rematchPossibility;
    std::vector<BotProfileData> botProfileDatas;

    // What the tables fail to cover or hold wrongly: a level from 1 to `highestLevel` without
    // equipment, a room id without a chance, a strength below `strengthCount` without statistics,
    // a range whose ends are swapped, a chance outside 0..100, an equipment entry without strikers.
    std::vector<std::string> Problems(int highestLevel, const std::vector<int>& roomIds, int strengthCount) const;

    // The tables from the text, each problem logged; nothing when the text is not the record.
    static std::optional<OfflineAIModeSettings> Read(std::string_view text, int highestLevel,
                                                     const std::vector<int>& roomIds, int strengthCount);
    // The shipped tables, checked against the shipped experience and room tables.
    static std::optional<OfflineAIModeSettings> LoadFromAssets(int strengthCount);

    template <class V>
    void Reflect(V& v) {
        v("playerLevelBotConfigurations", playerLevelBotConfigurations);
        v("rematchPossibility", rematchPossibility);
        v("botProfileDatas", botProfileDatas);
    }
};

}  // namespace Kovra::Verivi
