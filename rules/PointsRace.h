#pragma once

#include <vector>

#include "rules/TotalPointsInfo.h"

namespace Kovra::Verivi {

class BaseGameMode;

// What the two points races share: the target for the room's puck count and the win test.
class PointsRace {
public:
    PointsRace() = delete;

    // The target of the first entry for `GameManager.coinCount`; `current` when none matches.
    static int TargetFor(const std::vector<TotalPointsInfo>& infos, int current);
    // The first side wins at the target, then the second; on a cleared board the second side wins
    // unless the first has more. Ends the match through the game mode and answers whether it did.
    static bool CheckForGameOver(BaseGameMode* gameMode, int totalPoints);
};

}  // namespace Kovra::Verivi
