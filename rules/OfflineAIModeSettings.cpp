/*
 * Loads the computer match's tables from JSON and reports where they are incomplete or
 * contradictory. LoadFromAssets gathers the text, the highest level and the room ids and passes
 * them to Read, which parses the text and logs what Problems finds. Only missing or unreadable
 * text yields nothing. Tables with problems are still returned, so a caller can receive, for
 * example, settings that have no equipment for some level.
 */
#include "rules/OfflineAIModeSettings.h"

#include <algorithm>

#include "core/AssetLocator.h"
#include "core/ExperienceConfig.h"
#include "core/Logger.h"
#include "core/RoomData.h"
#include "core/Utility.h"

namespace Kovra::Verivi {

namespace {

// Equal ends pass, as a range of a single value; x = 5 with y = 3 is reported as running from 5
// down to 3.
void CheckRange(const IntRange& range, const std::string& where, std::vector<std::string>& problems) {
    if (range.x > range.y) problems.push_back(where + " runs from " + std::to_string(range.x) + " down to " + std::to_string(range.y));
}

}  // namespace

std::vector<std::string> OfflineAIModeSettings::Problems(int highestLevel, const std::vector<int>& roomIds,
                                                         int strengthCount) const {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < playerLevelBotConfigurations.size(); ++i) {
        const PlayerLevelBotConfiguration& c = playerLevelBotConfigurations[i];
        const std::string where = "playerLevelBotConfigurations[" + std::to_string(i) + "]";
        if (c.playerLevel.x > c.playerLevel.y) problems.push_back(where + ": its levels run backwards");
        if (c.strikerIndex.empty()) problems.push_back(where + ": no strikers");
        if (c.puckIndex.empty()) problems.push_back(where + ": no pucks");
    }
    // Each level is tried on its own because entries may overlap or leave holes. With entries for
    // 1 to 5 and 7 to 9 and a highest level of 9, only level 6 is reported. A highest level of 0
    // skips the check.
    for (int level = 1; level <= highestLevel; ++level) {
        const bool held = std::any_of(playerLevelBotConfigurations.begin(), playerLevelBotConfigurations.end(),
                                      [level](const PlayerLevelBotConfiguration& c) { return c.Holds(level); });
        if (!held) problems.push_back("no equipment for level " + std::to_string(level));
    }
    for (const AIRematchPossibility& r : rematchPossibility)
        if (r.possibility < 0 || r.possibility > 100)
            problems.push_back("room " + std::to_string(r.roomId) + ": chance " + std::to_string(r.possibility) + " is not a percentage");
    // The test goes from rooms to chances only, so a chance for a room id outside roomIds is not
    // reported.
    for (int id : roomIds) {
        const bool held = std::any_of(rematchPossibility.begin(), rematchPossibility.end(),
                                      [id](const AIRematchPossibility& r) { return r.roomId == id; });
        if (!held) problems.push_back("no rematch chance for room " + std::to_string(id));
    }
    for (std::size_t i = 0; i < botProfileDatas.size(); ++i) {
        const BotProfileData& d = botProfileDatas[i];
        const std::string where = "botProfileDatas[" + std::to_string(i) + "].";
        CheckRange(d.totalMatchDifference, where + "totalMatchDifference", problems);
        CheckRange(d.xpLevelDifference, where + "xpLevelDifference", problems);
        CheckRange(d.winPercentageDifference, where + "winPercentageDifference", problems);
        CheckRange(d.currentWinStreakRange, where + "currentWinStreakRange", problems);
        CheckRange(d.bestWinStreakRange, where + "bestWinStreakRange", problems);
    }
    if (static_cast<int>(botProfileDatas.size()) < strengthCount)
        problems.push_back("statistics for " + std::to_string(botProfileDatas.size()) + " strengths, the rank gives " +
                           std::to_string(strengthCount));
    return problems;
}

std::optional<OfflineAIModeSettings> OfflineAIModeSettings::Read(std::string_view text, int highestLevel,
                                                                 const std::vector<int>& roomIds, int strengthCount) {
    auto settings = Utility::DeserializeObject<OfflineAIModeSettings>(text);
    if (!settings) {
        Logger::LogError(std::string("OfflineAIModeSettings: ") + kAssetPath + " is not the computer match's tables");
        return std::nullopt;
    }
    for (const std::string& problem : settings->Problems(highestLevel, roomIds, strengthCount))
        Logger::LogError(std::string("OfflineAIModeSettings: ") + problem);
    return settings;
}

std::optional<OfflineAIModeSettings> OfflineAIModeSettings::LoadFromAssets(int strengthCount) {
    const auto text = AssetLocator::ReadText(kAssetPath);
    if (!text) return std::nullopt;
    const auto experience = ExperienceConfig::LoadFromAssets();
    // One less than the number of entries, so 51 entries have levels 1 to 50 checked. If the
    // experience table does not load, the limit is 0 and no level is checked.
    const int highestLevel = experience ? static_cast<int>(experience->experienceDetails.size()) - 1 : 0;
    // Stays empty when the room table does not load; the room check is then skipped and the
    // settings are still read.
    std::vector<int> roomIds;
    if (const auto rooms = RoomData::LoadFromAssets())
        for (const RoomModel& room : rooms->rooms) roomIds.push_back(room.roomId);
    return Read(*text, highestLevel, roomIds, strengthCount);
}

}  // namespace Kovra::Verivi
