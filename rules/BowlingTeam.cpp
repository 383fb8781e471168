/*
 * Applies the bowling side's rules to one shot: black pucks are its targets, and pocketing the
 * striker is a no ball that gives runs away. The rule methods add to the counters of the current
 * ball, and AddLastBall turns these into a symbol, so it has to come last.
 */
#include "rules/BowlingTeam.h"

#include <string>

#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/player/BasePlayer.h"
#include "board/table/Verivi.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PopupGameplayMassage.h"
#include "rules/BaseGameMode.h"
#include "rules/CricketVeriviGame.h"
#include "rules/RuleFeedback.h"

namespace Kovra::Verivi {

void BowlingTeam::OnTurnStart() {
    if (Verivi::Instance) Verivi::Instance->ResetMultipliers();
}

// A black puck keeps the turn unless the striker fell with it.
bool BowlingTeam::IsChangeTurn() { return !shotInfo->isBlackPocketed || shotInfo->isStrikerPocketed; }

void BowlingTeam::RulesForStrikerPocketed() {
    CricketTeam::RulesForStrikerPocketed();
    // A no ball takes no wicket: the black pucks go back too, and the run pucks still give runs.
    for (int id : shotInfo->blackAndWhitePocketedCoins) {
        Coin* coin = CoinById(id);
        if (coin == nullptr) continue;
        // Each puck takes one path: a black one returns to the board without touching
        // currentBallWickets, another one adds its points to the runs.
        if (coin->type == CoinType::B) {
            if (Verivi::Instance) Verivi::Instance->AddCoin(coin, nullptr);
        } else {
            currentBallRuns += CricketVeriviGame::GetPoints(*coin);
        }
    }
    currentBallRuns += PocketedKingRuns();
    currentBallRuns += NO_BALL_RUNS;
    // The 5 is fixed text, so a change to NO_BALL_RUNS does not reach it.
    RuleFeedback::QueueBigMessage("No Ball", "Batsmen gets 5 runs");
}

void BowlingTeam::RulesForPocketedCoins() {
    CricketTeam::RulesForPocketedCoins();
    BaseGameMode* mode = cricketVeriviGame->baseGameMode;
    if (!(shotInfo->isWhitePocketed || shotInfo->isKingPocketed)) return;
    // The hint appears just on the phone whose own side is bowling.
    if (mode == nullptr || bowlingPlayerTeam != mode->myTeam || !GamePlayPopupHandler::Instance) return;
    GamePlayPopupHandler::Instance->Show(
        PopUpType::In_Game_Small,
        []() {
            if (PopupGameplayMassage* centre = RuleFeedback::CentreMessage())
                centre->ShowView(0, "Pocket only  ", "  to take <color=\"red\">WICKET!</color>");
        },
        HINT_POPUP_TIME, false);
}

void BowlingTeam::AddLastBall() {
    std::string symbol;
    // A no ball worth 7 runs gives "+7", and so do 7 runs without a wicket. Two wickets without
    // the striker give "2w", whatever the runs, and an empty ball gives a dot.
    if (shotInfo->isStrikerPocketed || (currentBallWickets == 0 && currentBallRuns > 0)) {
        symbol = "+";
        symbol += std::to_string(currentBallRuns);
    } else if (currentBallWickets == 0) {
        symbol = ".";
    } else {
        symbol = currentBallWickets == 1 ? "w" : std::to_string(currentBallWickets) + "w";
    }
    UpdateLastBall(symbol);
}

}  // namespace Kovra::Verivi
