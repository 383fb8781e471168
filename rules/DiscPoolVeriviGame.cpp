/*
 * Scores a race in which a side wins once its count equals the rack's coin count. OnTurnEnd runs
 * the base step, then credits the shot or undoes it after a striker foul, refreshes the scores and
 * only then looks for a winner. The shared shotInfo decides both whether the turn passes and which
 * coins go back. On a restore the snapshot is kept in a member, from which SetShotInfoData
 * rebuilds shotInfo.
 */
#include "rules/DiscPoolVeriviGame.h"

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Verivi.h"
#include "board/views/CoinBlackOrWhitePopUp.h"
#include "board/views/GameplayUIManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "rules/BaseGameMode.h"
#include "rules/SnapshotValidator.h"

namespace Kovra::Verivi {

namespace {

void UpdateScore() {
    if (GameplayUIManager::Instance && GameplayUIManager::Instance->gameplayView)
        GameplayUIManager::Instance->gameplayView->UpdateScore();
}

}  // namespace

void DiscPoolVeriviGame::RejoinInit(BaseGameMode* gameMode) {
    Logger::Log("RejoinInit Discpool");
    SetShotInfoData();
    InitCommon(gameMode);
}

std::vector<TeamData> DiscPoolVeriviGame::GetTeamData() {
    return SideData({.playerCover = false, .sideCover = false});
}

VeriviGameData DiscPoolVeriviGame::GetVeriviGameData() { return BoardData({}, GetShotInfoData()); }

ShotInfoData DiscPoolVeriviGame::GetShotInfoData() {
    ShotInfoData data = ShotData(false);
    data.isKingPocketed = true;
    return data;
}

void DiscPoolVeriviGame::SetRejoinGameData(const std::string& text) {
    const std::optional<RejoinGameData> data = SnapshotValidator(*this).Read(text);
    // Without a readable record nothing has been changed yet, so the match stays as it was.
    if (!data) return;
    rejoinGameData = *data;
    // RejoinInit rebuilds shotInfo from this copy, so it has to be in place before that runs.
    discPoolVeriviGameRejoinData = *data;
    RestoreMatch(discPoolVeriviGameRejoinData, true);
    UpdateScore();
}

void DiscPoolVeriviGame::SetShotInfoData() {
    shotInfo = RestoredShot(discPoolVeriviGameRejoinData.veriviGameData.shotInfo, false);
}

int DiscPoolVeriviGame::GetCoinCount(PlayerTeam* team) {
    if (team == nullptr) return 0;
    // A debt hides the credited coins: a side with 4 coins and a debt of 1 counts as -1, so it
    // cannot win before the debt is paid.
    if (team->dueCounter > 0) return -team->dueCounter;
    return static_cast<int>(team->coins.size());
}

void DiscPoolVeriviGame::OnTurnEnd() {
    BasePlayer* player = baseGameMode != nullptr ? baseGameMode->currentPlayer.get() : nullptr;
    if (player == nullptr) return;
    BaseVeriviGame::OnTurnEnd();
    CreditColourRaceShot(*player, IsChangeTurn(), [this] { RulesForStrikerPocketed(); }, {});
    UpdateScore();
    nextTurnData.isGameOver = CheckForGameOver();
}

// Pocketing only the other side's colour leaves myPocketedCoins empty and passes the turn.
bool DiscPoolVeriviGame::IsChangeTurn() { return shotInfo.isStrikerPocketed || shotInfo.myPocketedCoins.empty(); }

void DiscPoolVeriviGame::RulesForStrikerPocketed() {
    if (Verivi* board = Verivi::Instance.get()) {
        for (int id : shotInfo.myPocketedCoins) board->AddCoin(board->GetCoinById(id), nullptr);
    }
    baseGameMode->currentPlayer->Due();
}

bool DiscPoolVeriviGame::CheckForGameOver() {
    const BasePlayer* player = baseGameMode != nullptr ? baseGameMode->currentPlayer.get() : nullptr;
    if (player == nullptr) return false;
    const std::vector<PlayerTeam*>& teams = baseGameMode->teams;
    const int current = baseGameMode->GetTeamIndex(player->team);
    // The search starts at the shooter's side, so if one shot completes both sides the shooter
    // wins. With two sides and current 1 the order is 1, 0; an unknown side (negative index)
    // starts at 0.
    const std::size_t start = current < 0 ? 0u : static_cast<std::size_t>(current);
    for (std::size_t i = 0; i < teams.size(); ++i) {
        PlayerTeam* team = teams[(start + i) % teams.size()];
        if (IsWin(team)) {
            baseGameMode->EndGame(team);
            return true;
        }
    }
    return false;
}

bool DiscPoolVeriviGame::IsWin(PlayerTeam* team) {
    return GetCoinCount(team) == (IGameManager::Instance ? IGameManager::Instance->coinCount : 0);
}

void DiscPoolVeriviGame::ShowPlayerCoinTypeFeedback(int coinIndex) {
    // Unlike the classic variant the popup is not queued, so it holds no turn.
    if (CoinBlackOrWhitePopUp::Instance) CoinBlackOrWhitePopUp::Instance->ShowView(coinIndex, true);
}

}  // namespace Kovra::Verivi
