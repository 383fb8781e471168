/*
 * Turns the outcome of one shot, read from shotInfo, into wickets, feedback and a score symbol for
 * the side that bats. The rule methods add to currentBallWickets on top of what the CricketTeam
 * base does, and AddLastBall reads that counter and currentBallRuns, so it has to run after them.
 * pocketStreak is held by the game, not by the team, and links the turns: OnTurnEnd raises it and
 * OnTurnStart hands it to the board.
 */
#include "rules/BattingTeam.h"

#include <algorithm>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/match/ShotInfo.h"
#include "board/player/BasePlayer.h"
#include "board/table/Verivi.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PopupGameplayMassage.h"
#include "engine/anim/Animation.h"
#include "rules/BaseGameMode.h"
#include "rules/CricketVeriviGame.h"
#include "rules/RuleFeedback.h"

namespace Kovra::Verivi {

void BattingTeam::OnTurnStart() {
    if (Verivi::Instance) Verivi::Instance->SetHoles(cricketVeriviGame->pocketStreak);
}

bool BattingTeam::IsChangeTurn() {
    // Tested first, so a pocketed striker ends the turn even when a white puck or the king went
    // down with it.
    if (shotInfo->isStrikerPocketed) return true;
    if (!shotInfo->isWhitePocketed && !shotInfo->isKingPocketed) return true;
    // The batsman keeps the turn while scoring, until every run puck is down.
    const Verivi* board = Verivi::Instance.get();
    if (board == nullptr) return true;
    // Black pucks are not counted here, so a table that holds nothing but black ones ends the
    // turn.
    return std::none_of(board->coins.begin(), board->coins.end(), [](const Engine::Ref<Coin>& c) {
        return c && (c->type == CoinType::A || c->type == CoinType::KING);
    });
}

void BattingTeam::RulesForStrikerPocketed() {
    CricketTeam::RulesForStrikerPocketed();
    BasePlayer* bowler = bowlingPlayerTeam->players.empty() ? nullptr : bowlingPlayerTeam->players.front();
    for (int id : shotInfo->blackAndWhitePocketedCoins) {
        Coin* coin = CoinById(id);
        if (coin == nullptr || coin->type != CoinType::B) continue;
        ++currentBallWickets;
        if (bowler != nullptr) bowler->AddCoin(coin);
    }
    // Added on top of the black pucks counted in the loop: a striker that takes two of them down
    // adds 2 + 1 = 3 wickets.
    ++currentBallWickets;  // the hit wicket itself
    HitWicketFeedback();
}

void BattingTeam::HitWicketFeedback() {
    const Verivi* board = Verivi::Instance.get();
    if (board == nullptr) return;
    const auto it = std::find_if(board->allCoins.begin(), board->allCoins.end(), [](const Engine::Ref<Coin>& c) {
        return c && c->type == CoinType::B && c->isActive;
    });
    // With no black puck left the wicket still counts; there is nothing to show.
    if (it == board->allCoins.end() || !GamePlayPopupHandler::Instance) return;
    // The puck is chosen now but used in the callback, which holds raw pointers to it, the game
    // and the bowling side. All three must stay alive until the popup has run.
    Coin* wicket = it->get();
    CricketVeriviGame* game = cricketVeriviGame;
    PlayerTeam* bowling = bowlingPlayerTeam;
    GamePlayPopupHandler::Instance->Show(
        PopUpType::Wicket,
        [game, bowling, wicket]() {
            // The hit wicket and the credit to the bowling side come before the UI check, so a
            // missing animation skips the effect and not the rule.
            game->StartHitWicket(wicket);
            bowling->coins.push_back(wicket);
            GameplayUIManager* ui = GameplayUIManager::Instance.get();
            if (ui == nullptr || !ui->hitWicketAnimation) return;
            ui->hitWicketAnimation->transform()->setPosition(wicket->transform()->position());
            ui->hitWicketAnimation->Play("Death Animation");
        },
        WICKET_POPUP_TIME, false);
}

void BattingTeam::RulesForPocketedCoins() {
    CricketTeam::RulesForPocketedCoins();
    BaseGameMode* mode = cricketVeriviGame->baseGameMode;
    if (!shotInfo->isBlackPocketed || mode == nullptr || battingPlayerTeam != mode->myTeam) return;
    if (!GamePlayPopupHandler::Instance) return;
    GamePlayPopupHandler::Instance->Show(
        PopUpType::In_Game_Small,
        []() {
            if (PopupGameplayMassage* centre = RuleFeedback::CentreMessage())
                centre->ShowView(1, "Pocket only  ", "  to score <color=#00ff00>RUNS!</color>");
        },
        HINT_POPUP_TIME, false);
}

void BattingTeam::AddLastBall() {
    std::string symbol;
    // Wickets hide runs: 3 runs without a wicket give "3", but 3 runs with two wickets give "2w",
    // or "2hw" if the striker fell.
    if (shotInfo->isStrikerPocketed) {
        symbol = currentBallWickets <= 1 ? "hw" : std::to_string(currentBallWickets) + "hw";
    } else if (currentBallWickets == 0) {
        symbol = currentBallRuns > 0 ? std::to_string(currentBallRuns) : "0";
    } else {
        symbol = currentBallWickets == 1 ? "w" : std::to_string(currentBallWickets) + "w";
    }
    UpdateLastBall(symbol);
}

void BattingTeam::OnTurnEnd() {
    CricketTeam::OnTurnEnd();
    // The streak climbs 0, 1, 2 and then stays at 2.
    if (cricketVeriviGame->pocketStreak <= 1) ++cricketVeriviGame->pocketStreak;
}

}  // namespace Kovra::Verivi
