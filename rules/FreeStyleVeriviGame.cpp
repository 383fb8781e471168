/*
 * Runs a points race in which coins of both colours score for the shooter and the king scores only
 * after a cover. OnTurnEnd first decides whether the turn passes, then takes one of three
 * branches: striker foul, king foul, or a clean shot that settles the cover, the king and the
 * coins. The cover lasts from one shot to the next in the player's isCoveringQueen flag. The score
 * and the cover are shown on the side's panel before the end of the match is checked against
 * totalPoints.
 */
#include "rules/FreeStyleVeriviGame.h"

#include <algorithm>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/ShippedCoinPositions.h"
#include "board/table/Verivi.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "board/views/PocketFeedbacksBoardCam.h"
#include "board/views/PucksPointInfoPanel.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/SoundManager.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "rules/PointsRace.h"
#include "rules/RuleFeedback.h"
#include "rules/SnapshotValidator.h"

namespace Kovra::Verivi {

namespace {

void ShowPointValues() {
    GameplayUIManager* ui = GameplayUIManager::Instance.get();
    if (ui != nullptr && ui->panelPucksPoints) ui->panelPucksPoints->ShowView();
}

Verivi* Board() { return Verivi::Instance.get(); }

void ReturnToBoard(Coin* coin) {
    if (coin != nullptr && Board() != nullptr) Board()->AddCoin(coin, nullptr);
}

void ReturnAllToBoard(const std::vector<int>& ids) {
    if (Board() == nullptr) return;
    for (int id : ids) ReturnToBoard(Board()->GetCoinById(id));
}

Coin* BoardKing() { return Board() != nullptr ? Board()->coinKing.get() : nullptr; }

PlayerTeam* ShooterTeam(const BaseGameMode* mode) {
    return mode != nullptr && mode->currentPlayer ? mode->currentPlayer->team : nullptr;
}

}  // namespace

// Counting n coins of each colour, 5 gives 5*10 + 5*20 + 50 = 200 points against a target of 110,
// 7 gives 260 against 140 and 9 gives 320 against 170. A change to a point value calls for new
// targets.
FreeStyleVeriviGame::FreeStyleVeriviGame() {
    veriviGame = VeriviGame::FREE_STYLE;
    // More than half of what a rack is worth, so a side that reaches it has outscored the other.
    totalPointsInfos = {{5, 110}, {7, 140}, {9, 170}};
    for (int count : {5, 7, 9}) coinPositionInfos.push_back({count, ShippedCoinPositions::ForCoinCount(count)});
}

void FreeStyleVeriviGame::OnModeSelect() { totalPoints = PointsRace::TargetFor(totalPointsInfos, totalPoints); }

int FreeStyleVeriviGame::GetPuckPoints(CoinType coinType) const {
    switch (coinType) {
        case CoinType::B: return blackPoint;
        case CoinType::A: return whitePoint;
        case CoinType::KING: return kingPoint;
        default: return 0;
    }
}

const CoinPosition* FreeStyleVeriviGame::GetCoinPositionFor(int coinCount) const {
    return CoinCountInfo::Find(coinPositionInfos, coinCount);
}

void FreeStyleVeriviGame::SetRejoinGameData(const std::string& text) {
    const std::optional<RejoinGameData> data = SnapshotValidator(*this).Read(text);
    if (!data) return;
    rejoinGameData = *data;
    TakePuckCount(rejoinGameData.veriviGameData.coinCount);
    RestoreMatch(rejoinGameData, true);
    GameplayView* screen = GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr;
    // The match itself is already restored here; without a screen only the display is skipped.
    if (screen == nullptr) return;
    screen->UpdatePoints(totalPoints);
    for (const Engine::Ref<PlayerTeamView>& panel : screen->playerTeamViews)
        if (panel) panel->SetKingData();
}

int FreeStyleVeriviGame::GetCoinCount(PlayerTeam* team) {
    if (team == nullptr) return 0;
    // While fouls are owed the debt is shown instead of the coins: 3 coins with a debt of 2 give
    // -2.
    if (team->dueCounter > 0) return -team->dueCounter;
    return static_cast<int>(team->coins.size());
}

void FreeStyleVeriviGame::Init(BaseGameMode* gameMode) {
    ShowPointValues();
    BaseVeriviGame::Init(gameMode);
}

void FreeStyleVeriviGame::RejoinInit(BaseGameMode* gameMode) {
    Logger::Log("RejoinInit FreeStyle");
    ShowPointValues();
    BaseVeriviGame::RejoinInit(gameMode);
}

// Looks at the board as the shot left it: the king alone means the last other coin went in first.
// OnTurnEnd asks again after IsChangeTurn, so no coin may be put back between the two calls.
bool FreeStyleVeriviGame::CheckForKingFoul() {
    Verivi* board = Board();
    return board != nullptr && board->coins.size() == 1 && board->coins.front() &&
           board->coins.front()->type == CoinType::KING;
}

bool FreeStyleVeriviGame::CheckIfOnlyKingAndCoinLeft() {
    Verivi* board = Board();
    if (board == nullptr || board->coins.size() != 2) return false;
    return std::any_of(board->coins.begin(), board->coins.end(),
                       [](const Engine::Ref<Coin>& c) { return c && c->type == CoinType::KING; });
}

void FreeStyleVeriviGame::ShowKingFirstHintIfDue() {
    if (IsKingCoverDone() || !CheckIfOnlyKingAndCoinLeft()) return;
    PlayerTeam* team = ShooterTeam(baseGameMode);
    if (team != nullptr && team->view != nullptr) team->view->SetActivePocketKingFirstFeedback(true);
}

void FreeStyleVeriviGame::OnTurnStart() {
    BaseVeriviGame::OnTurnStart();
    ShowKingFirstHintIfDue();
}

void FreeStyleVeriviGame::OnTurnResume() { ShowKingFirstHintIfDue(); }

// Fouls come first, so a coin pocketed in a foul does not keep the turn. A king pocketed alone
// keeps it only without a debt, because with one RulesForKingPocketed puts the king back and there
// is nothing to cover.
bool FreeStyleVeriviGame::IsChangeTurn() {
    if (shotInfo.isStrikerPocketed || CheckForKingFoul()) return true;
    if (shotInfo.isBlackOrWhitePocketed) return false;
    PlayerTeam* team = ShooterTeam(baseGameMode);
    if (shotInfo.isKingPocketed && team != nullptr && team->dueCounter == 0) return false;
    return true;
}

void FreeStyleVeriviGame::RulesForStrikerPocketed() {
    ReturnAllToBoard(shotInfo.blackAndWhitePocketedCoins);
    if (shotInfo.isKingPocketed) ReturnToBoard(shotInfo.coinKing);
    BasePlayer* player = baseGameMode->currentPlayer.get();
    // The king may have been pocketed by an earlier shot and still wait for its cover. The current
    // shot does not report it, so it is fetched from the board and returned here, and the pending
    // cover is dropped.
    if (player->isCoveringQueen) {
        player->isCoveringQueen = false;
        ReturnToBoard(BoardKing());
    }
    player->DuePointBased();
}

// Only the coins go back: this foul requires the king to be still on the board.
void FreeStyleVeriviGame::RulesForKingFoul() {
    ReturnAllToBoard(shotInfo.blackAndWhitePocketedCoins);
    baseGameMode->currentPlayer->DuePointBased();
}

void FreeStyleVeriviGame::RulesForCoveringQueen() {
    BasePlayer* player = baseGameMode->currentPlayer.get();
    if (!player->isCoveringQueen) return;
    // The flag is cleared before the outcome is known, so a cover gets exactly one shot, whether
    // it succeeds or fails.
    player->isCoveringQueen = false;
    if (shotInfo.isBlackOrWhitePocketed) {
        OnKingCoverDone();
        return;
    }
    ReturnToBoard(BoardKing());
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_GP_QUEEN_FAIL);
    // In an offline match the failure is shown for either side; otherwise only the local side sees
    // its own.
    if (baseGameMode->gameMode == GameMode::OFFLINE || player->team == baseGameMode->myTeam) {
        if (PocketFeedbacksBoardCam::Instance) PocketFeedbacksBoardCam::Instance->KingCoverFailBoardGlow();
        RuleFeedback::QueueSmallMessage("Failed to cover !");
    }
}

void FreeStyleVeriviGame::RulesForKingPocketed() {
    if (!shotInfo.isKingPocketed) return;
    BasePlayer* player = baseGameMode->currentPlayer.get();
    const bool owesDue = player->team != nullptr && player->team->dueCounter > 0;
    // A king without a coin goes back when the side has a debt; otherwise the next shot must cover
    // it.
    if (!shotInfo.isBlackOrWhitePocketed) {
        if (owesDue) {
            ReturnToBoard(shotInfo.coinKing);
        } else {
            player->isCoveringQueen = true;
        }
        return;
    }
    // King and coins in one shot count as covered at once when there is no debt. With a debt,
    // myPocketedCoins needs at least two entries; with one, the cover is still owed on the next
    // shot.
    if (!owesDue || shotInfo.myPocketedCoins.size() > 1) {
        OnKingCoverDone();
    } else {
        player->isCoveringQueen = true;
    }
}

void FreeStyleVeriviGame::OnKingCoverDone() {
    BasePlayer* player = baseGameMode->currentPlayer.get();
    if (player->team != nullptr) player->team->isKingCoverDoneByTeam = true;
    // Both callers end here, so the king comes from the board: when a cover succeeds, it was
    // pocketed by an earlier shot.
    player->AddCoin(BoardKing());
    if (player->team != nullptr) player->team->score += kingPoint;
    DailyTaskSystem::TaskEventHandler::RaiseProgressEvent(DailyTaskSystem::TaskType::COVER_QUEEN, 1);
}

void FreeStyleVeriviGame::OnTurnEnd() {
    if (baseGameMode == nullptr || !baseGameMode->currentPlayer) return;
    BaseVeriviGame::OnTurnEnd();
    BasePlayer* player = baseGameMode->currentPlayer.get();
    PlayerTeam* team = player->team;
    // Decided before the rules run, because they put coins back and can change the debt, both of
    // which IsChangeTurn reads.
    nextTurnData.isChangeTurn = IsChangeTurn();
    if (shotInfo.isStrikerPocketed) {
        RulesForStrikerPocketed();
        nextTurnData.startTurnDelay += RuleFeedback::STRIKER_FOUL_DELAY;
    } else if (CheckForKingFoul()) {
        RuleFeedback::QueueBigMessage("Foul", "Potting last puck before Queen is Foul");
        RulesForKingFoul();
    } else {
        // The old cover is settled before a new king is looked at. In the reverse order a king
        // pocketed alone would set isCoveringQueen and at once be judged as a failed cover of the
        // same shot.
        RulesForCoveringQueen();
        RulesForKingPocketed();
        if (team != nullptr && Board() != nullptr) {
            for (int id : shotInfo.blackAndWhitePocketedCoins) {
                const Coin* coin = Board()->GetCoinById(id);
                if (coin == nullptr) continue;
                // Points go by the coin's colour, not by the side's: two black and one white add
                // 10 + 10 + 20 = 40.
                team->score += coin->type == CoinType::B ? blackPoint : whitePoint;
            }
        }
        player->AddCoins(shotInfo.blackAndWhitePocketedCoins);
    }
    if (team != nullptr && team->view != nullptr) {
        team->view->UpdatePoints(team->score, totalPoints);
        team->view->SetKingData();
    }
    // Checked last, so the points of this shot and of a finished cover count.
    nextTurnData.isGameOver = CheckForGameOver();
}

bool FreeStyleVeriviGame::CheckForGameOver() {
    return PointsRace::CheckForGameOver(baseGameMode, totalPoints);
}

void FreeStyleVeriviGame::ShowPlayerCoinTypeFeedback(int coinIndex) {
    (void)coinIndex;
    // The popup's callback keeps the number itself and does not depend on this object when it
    // runs.
    const int target = totalPoints;
    if (!GamePlayPopupHandler::Instance) return;
    GamePlayPopupHandler::Instance->Show(
        PopUpType::Role,
        [target]() { RuleFeedback::ShowBigMessage("", "Score " + std::to_string(target) + " to win."); },
        RuleFeedback::ROLE_POPUP_TIME, true);
}

}  // namespace Kovra::Verivi
