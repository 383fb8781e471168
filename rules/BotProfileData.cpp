/*
 * Draws an invented opponent's statistics around the local player's, using the configured ranges
 * and the caller's random source. The match figures form a chain: matches played limit matches
 * won, those limit the best streak, and that limits the current one. Calling them in this order
 * keeps the record consistent.
 */
#include "rules/BotProfileData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Logger.h"

namespace Kovra::Verivi {

int BotProfileData::GetXPLevel(int xpLevelOfPlayer, int levelCount, Engine::RandomSource& random) const {
    Logger::Log("xp : " + std::to_string(xpLevelOfPlayer));
    const int level = xpLevelOfPlayer + random.RangeIntInclusive(xpLevelDifference.x, xpLevelDifference.y);
    // Without an experience table there is no top level to keep to.
    if (levelCount <= 0) return std::max(0, level);
    // std::clamp needs its lower bound not above the upper one, which the early return ensures.
    // With 10 levels the result stays within 0..9.
    return std::clamp(level, 0, levelCount - 1);
}

int BotProfileData::GetTotalMatchesPlayed(int matchesPlayedByPlayer, Engine::RandomSource& random) const {
    Logger::Log("Total Match bot : " + std::to_string(matchesPlayedByPlayer));
    return matchesPlayedByPlayer + random.RangeIntInclusive(totalMatchDifference.x, totalMatchDifference.y);
}

int BotProfileData::GetTotalMatchesWon(int totalMatchesPlayedByBot, int gameWinPercentage,
                                       Engine::RandomSource& random) const {
    const int percent = std::clamp(
        random.RangeIntInclusive(winPercentageDifference.x, winPercentageDifference.y) + gameWinPercentage, 0, 90);
    Logger::Log("Total Match bot : " + std::to_string(totalMatchesPlayedByBot) + " Winp : " + std::to_string(percent));
    // Rounded down to whole matches: 88 percent moved by +5 is capped at 90, and 90 percent of 37
    // matches is 33.3, so 33 wins.
    return static_cast<int>(std::floor(static_cast<double>(percent) / 100.0 * totalMatchesPlayedByBot));
}

int BotProfileData::GetBestWinStreak(int totalMatchesWon, Engine::RandomSource& random) const {
    Logger::Log("Total won : " + std::to_string(totalMatchesWon));
    // With a range of 3..8, 20 wins draw from 3..8, 5 wins from 3..5 and 2 wins from 1..2, so the
    // streak never exceeds the wins.
    if (totalMatchesWon > bestWinStreakRange.x)
        return random.RangeIntInclusive(bestWinStreakRange.x, std::min(bestWinStreakRange.y, totalMatchesWon));
    if (totalMatchesWon <= 0) return 0;
    return random.RangeIntInclusive(1, totalMatchesWon);
}

int BotProfileData::GetCurrentWinStreak(int bestWinStreak, Engine::RandomSource& random) const {
    Logger::Log("best win : " + std::to_string(bestWinStreak));
    if (bestWinStreak > currentWinStreakRange.x)
        return random.RangeIntInclusive(currentWinStreakRange.x, std::min(currentWinStreakRange.y, bestWinStreak));
    // Zero is possible here, unlike a best streak with wins behind it, because a current run may
    // just have ended.
    return random.RangeIntInclusive(0, bestWinStreak);
}

}  // namespace Kovra::Verivi
