/*
 * Counts played and successful shots and turns them into a percentage on request.
 */
#include "rules/GameStats.h"

#include <cmath>

#include "core/Logger.h"

namespace Kovra::Verivi {

void GameStats::OnShotPlayed() {
    Logger::Log("SP");
    numberOfShotsPlayed += 1.0f;
}

void GameStats::OnShotSuccessfull() {
    Logger::Log("SS");
    numberOfSuccessfullShots += 1.0f;
}

float GameStats::GetMatchAccuracy() const {
    const float accuracy = numberOfSuccessfullShots / numberOfShotsPlayed * 100.0f;
    // With no shots 0/0 is NaN, which isfinite rejects; 3 of 4 gives 75.
    return std::isfinite(accuracy) ? accuracy : 100.0f;
}

}  // namespace Kovra::Verivi
