/*
 * Holds the judgement of a ball that both cricket roles share. CricketVeriviGame points shotInfo
 * at the finished shot, calls one of the two rule methods to fill the ball's runs and wickets, and
 * then lets UpdateScore add them to the sides' totals. CheckForInningOver reads those totals, so
 * it has to come after UpdateScore, and OnTurnEnd comes last because it acts on the verdict in
 * nextTurnData. Pocketed pucks are credited to the first player of a side, while the totals are
 * kept in the sides' scores.
 */
#include "rules/CricketTeam.h"

#include <string>

#include "board/match/IMatchHost.h"
#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/player/BasePlayer.h"
#include "board/table/Verivi.h"
#include "board/views/CricketScore.h"
#include "board/views/GameplayUIManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "rules/CricketVeriviGame.h"

namespace Kovra::Verivi {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Gives null when the manager, the view or the scoreboard is absent; callers then skip the display
// and still keep the score.
CricketScore* Scoreboard() {
    GameplayView* screen = GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr;
    return screen != nullptr ? screen->cricketScore.get() : nullptr;
}

BasePlayer* FirstPlayer(PlayerTeam* team) {
    return team != nullptr && !team->players.empty() ? team->players.front() : nullptr;
}

}  // namespace

// The cast gives null if the host or the cricket variant isn't available. UpdateScore, OnTurnEnd
// and CheckForInningOver use the pointer directly, so Init must run once the variant can be found.
void CricketTeam::Init(PlayerTeam* bowlingTeam, PlayerTeam* battingTeam) {
    bowlingPlayerTeam = bowlingTeam;
    battingPlayerTeam = battingTeam;
    cricketVeriviGame = IMatchHost::Instance ? dynamic_cast<CricketVeriviGame*>(IMatchHost::Instance->VariantOf(VeriviGame::CRICKET)) : nullptr;
}

Coin* CricketTeam::CoinById(int id) { return Verivi::Instance ? Verivi::Instance->GetCoinById(id) : nullptr; }

// Only computes the value and leaves currentBallRuns unchanged, so a role that wants these runs
// counted must add them itself.
int CricketTeam::PocketedKingRuns() const {
    int runs = 0;
    if (!shotInfo->isKingPocketed) return runs;
    for (int id : shotInfo->pocketedKings) {
        if (Coin* king = CoinById(id)) runs += CricketVeriviGame::GetPoints(*king);
    }
    return runs;
}

void CricketTeam::RulesForStrikerPocketed() {
    if (!Verivi::Instance) return;
    // Only the run pucks go back here: the roles decide what happens to the black ones, and a puck
    // put back twice would be moved twice.
    for (int id : shotInfo->blackAndWhitePocketedCoins) {
        Coin* coin = CoinById(id);
        if (coin != nullptr && coin->type == CoinType::A) Verivi::Instance->AddCoin(coin, nullptr);
    }
    if (shotInfo->isKingPocketed) {
        for (int id : shotInfo->pocketedKings) Verivi::Instance->AddCoin(CoinById(id), nullptr);
    }
}

// Adds to the counters that were zeroed at the turn start, so it must run once per ball. A white
// puck with face 4 and multiplier 2 brings 8 runs, while a black one brings one wicket whatever
// its multiplier.
void CricketTeam::RulesForPocketedCoins() {
    for (int id : shotInfo->blackAndWhitePocketedCoins) {
        Coin* coin = CoinById(id);
        if (coin == nullptr) continue;
        if (coin->type == CoinType::B) {
            ++currentBallWickets;
            if (BasePlayer* bowler = FirstPlayer(bowlingPlayerTeam)) bowler->AddCoinCricket(coin);
        } else {
            currentBallRuns += CricketVeriviGame::GetPoints(*coin);
            if (BasePlayer* batsman = FirstPlayer(battingPlayerTeam)) batsman->AddCoinCricket(coin);
        }
    }
    if (!shotInfo->isKingPocketed) return;
    for (int id : shotInfo->pocketedKings) {
        Coin* king = CoinById(id);
        if (king == nullptr) continue;
        currentBallRuns += CricketVeriviGame::GetPoints(*king);
        if (BasePlayer* batsman = FirstPlayer(battingPlayerTeam)) batsman->AddCoinCricket(king);
    }
}

// A foul ball passes through here too and counts towards the innings. A second call for the same
// ball would count it and its points twice.
void CricketTeam::UpdateScore() {
    ++cricketVeriviGame->noOfShots;
    battingPlayerTeam->score += currentBallRuns;
    bowlingPlayerTeam->score += currentBallWickets;
    if (CricketScore* board = Scoreboard())
        board->UpdateScore(battingPlayerTeam->score, bowlingPlayerTeam->score, cricketVeriviGame->noOfShots);
    BaseGameMode* mode = cricketVeriviGame->baseGameMode;
    // Task progress is raised only on the local player's turn, so the other side's runs and
    // wickets don't count towards it.
    if (mode == nullptr || !mode->IsMyTurn()) return;
    using DailyTaskSystem::TaskEventHandler;
    using DailyTaskSystem::TaskType;
    if (currentBallRuns > 0) TaskEventHandler::RaiseProgressEvent(TaskType::SCORE_RUN, currentBallRuns);
    if (currentBallWickets > 0) TaskEventHandler::RaiseProgressEvent(TaskType::TAKE_WICKET, currentBallWickets);
}

void CricketTeam::UpdateLastBall(const std::string& lastBall) {
    if (CricketScore* board = Scoreboard()) board->UpdateLastSixBalls(lastBall);
}

void CricketTeam::ResetCoins() {
    for (Coin* coin : battingPlayerTeam->coins) {
        if (Verivi::Instance) Verivi::Instance->AddCoin(coin, nullptr);
    }
    // The pucks are on the board again, so the credit list is emptied; the runs they brought stay
    // in the side's score.
    battingPlayerTeam->coins.clear();
}

void CricketTeam::OnTurnEnd() {
    const NextTurnData& verdict = cricketVeriviGame->nextTurnData;
    // While the batting side keeps the turn, its streak and its credited pucks carry on to the
    // next ball.
    if (!verdict.isChangeTurn && !verdict.isGameOver) return;
    cricketVeriviGame->pocketStreak = 0;
    ResetCoins();
}

// Returns true for an innings change as well as for the end of the match. In the second innings
// all out is tested before the target, so a ball that brings both gives the bowling side the
// match. With a target of 41, finishing the last ball on 40 also loses for the batting side.
bool CricketTeam::CheckForInningOver() {
    BaseGameMode* mode = cricketVeriviGame->baseGameMode;
    const int shotsCount = IGameManager::Instance ? IGameManager::Instance->shotsCount : 0;
    const bool allOut = bowlingPlayerTeam->score >= cricketVeriviGame->wickets;
    const bool ballsLeft = cricketVeriviGame->noOfShots < shotsCount;
    if (mode->inningsType != InningsType::FIRST) {
        PlayerTeam* winner = nullptr;
        if (allOut) {
            winner = bowlingPlayerTeam;
        } else if (battingPlayerTeam->score >= cricketVeriviGame->target) {
            winner = battingPlayerTeam;
        } else if (ballsLeft) {
            return false;
        } else {
            winner = bowlingPlayerTeam;
        }
        mode->EndGame(winner);
        return true;
    }
    if (ballsLeft && !allOut) return false;
    Logger::Log(std::to_string(bowlingPlayerTeam->score) + " >= " + std::to_string(cricketVeriviGame->wickets) +
                " --- " + TrueFalse(allOut));
    Logger::Log(std::to_string(cricketVeriviGame->noOfShots) + " >= " + std::to_string(shotsCount) + " --- " +
                TrueFalse(!ballsLeft));
    const int runs = battingPlayerTeam->score;
    // 40 runs for 3 wickets give a target of 41 and the text "40/3".
    cricketVeriviGame->ChangeInnings(runs + 1, std::to_string(runs) + "/" + std::to_string(bowlingPlayerTeam->score));
    return true;
}

}  // namespace Kovra::Verivi
