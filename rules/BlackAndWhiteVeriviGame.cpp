/*
 * Judges each shot of a race between two colours in which the king must be covered, and decides
 * when the match ends. OnTurnEnd drives it: CreditColourRaceShot receives the turn decision and
 * two callbacks, one for a pocketed striker and one for the king rules; then the score is
 * refreshed and CheckForGameOver looks at the settled counts. isCoveringQueen carries an unpaid
 * cover to the next shot, and isKingCoverDoneByTeam records a paid one. The rule methods use the
 * current player without a null check and rely on the one at the top of OnTurnEnd.
 */
#include "rules/BlackAndWhiteVeriviGame.h"

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/views/CoinBlackOrWhitePopUp.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "board/views/PocketFeedbacksBoardCam.h"
#include "core/IGameManager.h"
#include "core/SoundManager.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"

namespace Kovra::Verivi {

namespace {

Verivi* Board() { return Verivi::Instance.get(); }

int CoinCountToWin() { return IGameManager::Instance ? IGameManager::Instance->coinCount : 0; }

void ReturnToBoard(Coin* coin) {
    if (Verivi* board = Board()) board->AddCoin(coin, nullptr);
}

void ReturnToBoard(const std::vector<int>& coinIds) {
    Verivi* board = Board();
    if (board == nullptr) return;
    for (int id : coinIds) board->AddCoin(board->GetCoinById(id), nullptr);
}

Coin* BoardKing() {
    Verivi* board = Board();
    return board != nullptr ? board->coinKing.get() : nullptr;
}

void QueueSmallMessage(const std::string& message) {
    if (!GamePlayPopupHandler::Instance) return;
    GamePlayPopupHandler::Instance->Show(
        PopUpType::In_Game_Small,
        [message]() {
            GameplayView* screen = GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr;
            if (screen != nullptr && screen->objPopupBox) screen->objPopupBox->ShowView(message);
        },
        BlackAndWhiteVeriviGame::SMALL_MESSAGE_TIME, false);
}

void UpdateScore() {
    GameplayView* screen = GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr;
    if (screen != nullptr) screen->UpdateScore();
}

}  // namespace

void BlackAndWhiteVeriviGame::SetRejoinGameData(const std::string& text) {
    BaseVeriviGame::SetRejoinGameData(text);
    UpdateScore();
}

BasePlayer* BlackAndWhiteVeriviGame::CurrentPlayer() const {
    return baseGameMode != nullptr ? baseGameMode->currentPlayer.get() : nullptr;
}

bool BlackAndWhiteVeriviGame::IsReadyForKing(const PlayerTeam& team) {
    return team.isOurCoinPocketedOnce && team.dueCounter == 0;
}

// Reads baseGameMode without a null check, so it must be called where a current player is already
// known to exist.
bool BlackAndWhiteVeriviGame::IsFeedbackForThisPhone() const {
    const BasePlayer* player = CurrentPlayer();
    return baseGameMode->gameMode == GameMode::OFFLINE || (player != nullptr && player->team == baseGameMode->myTeam);
}

// --- Counting ----------------------------------------------------------------------------------

int BlackAndWhiteVeriviGame::GetCoinCount(PlayerTeam* team) {
    if (team == nullptr) return 0;
    // Debt hides the coins completely: a side with 5 coins and 2 fouls owed counts as -2, so it
    // cannot reach a positive winning count until the debt is paid.
    if (team->dueCounter > 0) return -team->dueCounter;
    // The covered king sits in the side's coins but is not one of its colour.
    return static_cast<int>(team->coins.size()) - (team->isKingCoverDoneByTeam ? 1 : 0);
}

// --- Turn start --------------------------------------------------------------------------------

void BlackAndWhiteVeriviGame::OnTurnStart() {
    BaseVeriviGame::OnTurnStart();
    ShowKingFirstHintIfNeeded();
}

void BlackAndWhiteVeriviGame::OnTurnResume() { ShowKingFirstHintIfNeeded(); }

void BlackAndWhiteVeriviGame::ShowKingFirstHintIfNeeded() {
    const BasePlayer* player = CurrentPlayer();
    if (player == nullptr || player->team == nullptr || IsKingCoverDone()) return;
    PlayerTeam* team = player->team;
    // One coin short of the target is the moment to warn: with 9 coins to win, the hint appears at
    // 8 credited coins while the king is still uncovered.
    if (CoinCountToWin() == static_cast<int>(team->coins.size()) + 1 && team->view != nullptr)
        team->view->SetActivePocketKingFirstFeedback(true);
}

// --- Turn end ----------------------------------------------------------------------------------

void BlackAndWhiteVeriviGame::OnTurnEnd() {
    BasePlayer* player = CurrentPlayer();
    if (player == nullptr) return;
    BaseVeriviGame::OnTurnEnd();
    // IsChangeTurn() is an argument, so it is evaluated before CreditColourRaceShot starts.
    // Calling it later could let coins credited from this shot change what IsReadyForKing answers.
    CreditColourRaceShot(*player, IsChangeTurn(), [this] { RulesForStrikerPocketed(); }, [this] {
        // The old cover is settled before a new king is judged. In reverse order, a side that is
        // not ready and pockets the king with one own coin would set isCoveringQueen and then have
        // that same coin accepted as the cover.
        RulesForCoveringQueen();
        RulesForKingPocketed();
    });
    UpdateScore();
    nextTurnData.isGameOver = CheckForGameOver();
}

bool BlackAndWhiteVeriviGame::IsChangeTurn() {
    if (shotInfo.isStrikerPocketed) return true;
    if (shotInfo.isMyCoinPocketed) return false;
    const BasePlayer* player = CurrentPlayer();
    const bool ready = player != nullptr && player->team != nullptr && IsReadyForKing(*player->team);
    // A king without an own coin keeps the turn if the side is ready, which gives the player the
    // next shot to cover it.
    return !(shotInfo.isKingPocketed && ready);
}

void BlackAndWhiteVeriviGame::RulesForStrikerPocketed() {
    BasePlayer* player = CurrentPlayer();
    ReturnToBoard(shotInfo.myPocketedCoins);
    if (shotInfo.isKingPocketed) ReturnToBoard(shotInfo.coinKing);
    // This king went down on an earlier shot, so shotInfo does not report it; the flag is what
    // tells that the foul costs it too.
    if (player->isCoveringQueen) {
        player->isCoveringQueen = false;
        ReturnToBoard(BoardKing());
    }
    player->Due();
}

void BlackAndWhiteVeriviGame::RulesForCoveringQueen() {
    BasePlayer* player = CurrentPlayer();
    if (!player->isCoveringQueen) return;
    // One shot settles the debt either way, so the flag is cleared before the outcome is checked.
    player->isCoveringQueen = false;
    if (shotInfo.isMyCoinPocketed) {
        OnKingCoverDone();
        return;
    }
    ReturnToBoard(BoardKing());
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_GP_QUEEN_FAIL);
    if (IsFeedbackForThisPhone()) {
        if (PocketFeedbacksBoardCam::Instance) PocketFeedbacksBoardCam::Instance->KingCoverFailBoardGlow();
        QueueSmallMessage("Failed to cover !");
    }
}

void BlackAndWhiteVeriviGame::RulesForKingPocketed() {
    if (!shotInfo.isKingPocketed) return;
    BasePlayer* player = CurrentPlayer();
    const bool ready = player->team != nullptr && IsReadyForKing(*player->team);
    const std::size_t own = shotInfo.myPocketedCoins.size();
    // A side that is not ready needs one coin to become ready and a second one to cover.
    if (own >= (ready ? 1u : 2u)) {
        OnKingCoverDone();
    } else if (ready || own == 1) {
        player->isCoveringQueen = true;
    } else {
        ReturnToBoard(shotInfo.coinKing);
        if (IsFeedbackForThisPhone()) QueueSmallMessage("Pot your coin first !");
    }
}

void BlackAndWhiteVeriviGame::OnKingCoverDone() {
    BasePlayer* player = CurrentPlayer();
    // The flag and the king belong together: GetCoinCount subtracts one as soon as the flag is
    // set, to balance the king that AddCoin credits.
    if (player->team != nullptr) player->team->isKingCoverDoneByTeam = true;
    player->AddCoin(BoardKing());
    DailyTaskSystem::TaskEventHandler::RaiseProgressEvent(DailyTaskSystem::TaskType::COVER_QUEEN, 1);
}

// --- Game over ---------------------------------------------------------------------------------

bool BlackAndWhiteVeriviGame::CheckForGameOver() {
    const BasePlayer* player = CurrentPlayer();
    const std::vector<PlayerTeam*>& teams = baseGameMode->teams;
    if (player == nullptr || teams.empty()) return false;
    const bool kingCovered = IsKingCoverDone();
    const int current = baseGameMode->GetTeamIndex(player->team);
    // A negative index becomes 0 before the cast, since converting it to an unsigned type would
    // give a huge start value.
    const std::size_t start = current < 0 ? 0u : static_cast<std::size_t>(current);
    for (std::size_t i = 0; i < teams.size(); ++i) {
        // The shooter's side is checked first and the rest follow in a circle: with two sides and
        // index 1, the order is 1, 0. If one shot completes both sides, the shooter's result
        // decides.
        PlayerTeam* team = teams[(start + i) % teams.size()];
        const bool isOurTurn = i == 0;
        if (IsWin(team, kingCovered, isOurTurn)) {
            baseGameMode->EndGame(team);
            return true;
        }
        if (IsLoose(team, kingCovered, isOurTurn)) {
            baseGameMode->EndGame(baseGameMode->GetOpponentTeam(team));
            return true;
        }
    }
    return false;
}

bool BlackAndWhiteVeriviGame::IsWin(PlayerTeam* team, bool isKingCoverDone, bool isOurTurn) {
    // The king matters just for the shooter. A side whose last coin was pocketed by its opponent
    // wins even with the king uncovered.
    if (isOurTurn && !isKingCoverDone) return false;
    return GetCoinCount(team) == CoinCountToWin();
}

bool BlackAndWhiteVeriviGame::IsLoose(PlayerTeam* team, bool isKingCoverDone, bool isOurTurn) {
    // The counterpart of IsWin for the shooter: with 9 coins to win, 9 own coins and no covered
    // king lose the match, while 9 plus the covered king win it.
    if (!isOurTurn || isKingCoverDone) return false;
    return GetCoinCount(team) == CoinCountToWin();
}

// --- Match start -------------------------------------------------------------------------------

void BlackAndWhiteVeriviGame::ShowPlayerCoinTypeFeedback(int coinIndex) {
    if (!GamePlayPopupHandler::Instance) return;
    GamePlayPopupHandler::Instance->Show(
        PopUpType::Role,
        [coinIndex]() {
            // The popup is looked up when the callback runs, so it need not exist yet when the
            // message is queued.
            if (CoinBlackOrWhitePopUp::Instance) CoinBlackOrWhitePopUp::Instance->ShowView(coinIndex, true);
        },
        COLOUR_FEEDBACK_TIME, true);
}

}  // namespace Kovra::Verivi
