#pragma once

#include <vector>

#include "engine/math/Random.h"

namespace Kovra::Verivi {

// A whole-number range, both ends inclusive (the configuration's x and y).
struct IntRange {
    int x = 0;
    int y = 0;
    template <class V>
    void Reflect(V& v) {
        v("x", x);
        v("y", y);
    }
};

// How far an invented opponent's record may lie from the local player's, for one bot strength.
// Every statistic is drawn inside its range, so the opponent looks like a player of about the
// local player's standing.
struct BotProfileData {
    IntRange totalMatchDifference;
    IntRange xpLevelDifference;
    IntRange winPercentageDifference;
    IntRange currentWinStreakRange;
    IntRange bestWinStreakRange;

    // The local level moved by the range, kept inside the experience table's `levelCount` levels
    // (only above 0 without a table).
    int GetXPLevel(int xpLevelOfPlayer, int levelCount, Engine::RandomSource& random) const;
    int GetTotalMatchesPlayed(int matchesPlayedByPlayer, Engine::RandomSource& random) const;
    // The local win percentage moved by the range, kept within 0..90, applied to the bot's matches.
    int GetTotalMatchesWon(int totalMatchesPlayedByBot, int gameWinPercentage, Engine::RandomSource& random) const;
    int GetBestWinStreak(int totalMatchesWon, Engine::RandomSource& random) const;
    int GetCurrentWinStreak(int bestWinStreak, Engine::RandomSource& random) const;

    template <class V>
    void Reflect(V& v) {
        v("totalMatchDifference", totalMatchDifference);
        v("xpLevelDifference", xpLevelDifference);
        v("winPercentageDifference", winPercentageDifference);
        v("currentWinStreakRange", currentWinStreakRange);
        v("bestWinStreakRange", bestWinStreakRange);
    }
};

}  // namespace Kovra::Verivi
