/*
 * Finds the points target for the room's puck count and ends the match when a side reaches it or
 * the board has no coins left.
 */
#include "rules/PointsRace.h"

#include "board/match/PlayerTeam.h"
#include "board/table/Verivi.h"
#include "core/IGameManager.h"
#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

int PointsRace::TargetFor(const std::vector<TotalPointsInfo>& infos, int current) {
    const int coinCount = IGameManager::Instance ? IGameManager::Instance->coinCount : 0;
    for (const TotalPointsInfo& info : infos) {
        if (info.numberOfPucks == coinCount) return info.totalScoreToMake;
    }
    return current;
}

bool PointsRace::CheckForGameOver(BaseGameMode* gameMode, int totalPoints) {
    if (gameMode == nullptr || gameMode->teams.size() < 2) return false;
    PlayerTeam* first = gameMode->teams[0];
    PlayerTeam* second = gameMode->teams[1];
    PlayerTeam* winner = nullptr;
    if (first->score >= totalPoints) {
        winner = first;
    } else if (second->score >= totalPoints) {
        // Tested second, so at a target of 25 scores of 25 and 30 still make the first side the
        // winner.
        winner = second;
    } else if (Verivi::Instance && !Verivi::Instance->coins.empty()) {
        return false;
    } else {
        // Both sides are short of the target here; 10 to 10 goes to the second side.
        winner = second->score >= first->score ? second : first;
    }
    gameMode->EndGame(winner);
    return true;
}

}  // namespace Kovra::Verivi
