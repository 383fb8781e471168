/*
 * Scores the numbered points race and carries its pocket streak from shot to shot. OnTurnStart
 * hands the streak to the board's holes, and OnTurnEnd judges the finished shot: it either applies
 * the striker foul or adds up the coins, then settles the turn, the game-over verdict, the return
 * of a cleared colour and the next streak. These steps read shotInfo and leave their verdict in
 * nextTurnData, and the later ones rely on scores and coin lists the earlier ones have written.
 * For a rejoin, SetRejoinGameData must fill cricketStyleRejoinData before RejoinInit takes the
 * saved shot from it.
 */
#include "rules/CricketStyleVeriviGame.h"

#include <algorithm>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Verivi.h"
#include "board/views/CoinBlackOrWhitePopUp.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/BaseGameMode.h"
#include "rules/PointsRace.h"
#include "rules/RuleFeedback.h"
#include "rules/SnapshotValidator.h"

namespace Kovra::Verivi {

namespace {

Verivi* Board() { return Verivi::Instance.get(); }

Coin* CoinById(int id) { return Board() != nullptr ? Board()->GetCoinById(id) : nullptr; }

}  // namespace

CricketStyleVeriviGame::CricketStyleVeriviGame() {
    veriviGame = VeriviGame::CRICKET_STYLE;
    // A cleared colour comes back, so a target may ask for more than one rack is worth.
    totalPointsInfos = {{5, 30}, {7, 40}, {9, 50}};
}

void CricketStyleVeriviGame::OnModeSelect() { totalPoints = PointsRace::TargetFor(totalPointsInfos, totalPoints); }

// A positive dueCounter is reported as a negative count, so 2 gives -2 whatever the list holds.
// Otherwise the king is left out once the side has it: five coins with the king among them give 4.
int CricketStyleVeriviGame::GetCoinCount(PlayerTeam* team) {
    if (team == nullptr) return 0;
    if (team->dueCounter > 0) return -team->dueCounter;
    return static_cast<int>(team->coins.size()) - (team->isKingCoverDoneByTeam ? 1 : 0);
}

void CricketStyleVeriviGame::Init(BaseGameMode* gameMode) {
    BaseVeriviGame::Init(gameMode);
    pocketStreak = 0;
    RuleFeedback::TurnBoardLabelsToLocalSeat(gameMode);
}

// Leaves pocketStreak alone, unlike Init, so the value restored by SetRejoinGameData survives.
void CricketStyleVeriviGame::RejoinInit(BaseGameMode* gameMode) {
    SetShotInfoData();
    InitCommon(gameMode);
    RuleFeedback::TurnBoardLabelsToLocalSeat(gameMode);
}

VeriviGameData CricketStyleVeriviGame::GetVeriviGameData() {
    return BoardData({.coinMultipliers = true, .coinPoints = true}, GetShotInfoData());
}

std::string CricketStyleVeriviGame::GetRejoinGameDataJson() {
    CricketVeriviGameRejoinData data;
    // Assigns only the base part of the record; the streak belongs to the derived part and is set
    // on its own.
    static_cast<RejoinGameData&>(data) = GetRejoinGameData();
    data.pocketStreak = pocketStreak;
    return Utility::SerializeObject(data);
}

void CricketStyleVeriviGame::SetRejoinGameData(const std::string& text) {
    const std::optional<CricketVeriviGameRejoinData> data = SnapshotValidator(*this).ReadCricket(text);
    // A refused text returns before anything is written, so the current state stays as it was.
    if (!data) return;
    cricketStyleRejoinData = *data;
    TakePuckCount(cricketStyleRejoinData.veriviGameData.coinCount);
    Logger::Log("rejoinGameData.isBreakHappened ::" + std::string(cricketStyleRejoinData.isBreakHappened ? "True" : "False"));
    pocketStreak = cricketStyleRejoinData.pocketStreak;
    // Unlike the other variants it leaves the room's last aim record as it was.
    RestoreMatch(cricketStyleRejoinData, false);
    if (GameplayView* screen = GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr)
        screen->UpdatePoints(totalPoints);
}

void CricketStyleVeriviGame::SetShotInfoData() {
    shotInfo = RestoredShot(cricketStyleRejoinData.veriviGameData.shotInfo, false);
}

void CricketStyleVeriviGame::OnTurnStart() {
    BaseVeriviGame::OnTurnStart();
    if (Board() != nullptr) Board()->SetHoles(pocketStreak);
}

void CricketStyleVeriviGame::OnTurnResume() {
    if (Board() != nullptr) Board()->SetHoles(pocketStreak);
}

bool CricketStyleVeriviGame::IsChangeTurn() {
    // The turn is kept for an own coin or the king, provided the striker stayed up; pocketing just
    // an opponent's coin passes it on.
    return shotInfo.isStrikerPocketed || (!shotInfo.isMyCoinPocketed && !shotInfo.isKingPocketed);
}

// OnTurnEnd tests baseGameMode and currentPlayer before calling this, and any other caller must do
// the same. The opponent's coins are not put back here: OnTurnEnd credits them to the opponent
// even on a foul.
void CricketStyleVeriviGame::RulesForStrikerPocketed() {
    if (Board() != nullptr) {
        for (int id : shotInfo.myPocketedCoins) Board()->AddCoin(CoinById(id), nullptr);
        if (shotInfo.isKingPocketed) Board()->AddCoin(shotInfo.coinKing, nullptr);
    }
    PlayerTeam* team = baseGameMode->currentPlayer->team;
    // The score stops at zero: 3 minus 5 leaves 0, while 12 minus 5 leaves 7.
    if (team != nullptr) team->score = std::max(0, team->score - STRIKER_FOUL_POINTS);
    RuleFeedback::QueueBigMessage("Potting a Striker is Foul!",
                                  std::to_string(STRIKER_FOUL_POINTS) + " runs will be deducted");
}

void CricketStyleVeriviGame::OnTurnEnd() {
    if (baseGameMode == nullptr || !baseGameMode->currentPlayer) return;
    BaseVeriviGame::OnTurnEnd();
    BasePlayer* player = baseGameMode->currentPlayer.get();
    PlayerTeam* team = player->team;
    if (shotInfo.isStrikerPocketed) {
        RulesForStrikerPocketed();
        nextTurnData.startTurnDelay += RuleFeedback::STRIKER_FOUL_DELAY;
    } else if (team != nullptr) {
        PlayerTeam* other = baseGameMode->GetOpponentTeam(team);
        const PlayerTeam* local = baseGameMode->myTeam;
        for (int id : shotInfo.pocketedCoins) {
            Coin* coin = CoinById(id);
            if (coin == nullptr) continue;
            // A coin numbered 3 with multiplier 2 is worth 6.
            const int value = coin->points * coin->multiplier;
            if (coin->type == CoinType::KING) {
                // The king is credited here by itself; the shooter's other coins are added
                // together after the loop.
                team->isKingCoverDoneByTeam = true;
                player->AddCoin(coin);
                team->score += value;
            } else if (coin->type == team->coinType) {
                team->score += value;
            } else if (other != nullptr) {
                other->score += value;
            }
            if (coin->type == CoinType::KING || (local != nullptr && coin->type == local->coinType))
                DailyTaskSystem::TaskEventHandler::RaiseProgressEvent(DailyTaskSystem::TaskType::SCORE_RUN, value);
        }
        // Belongs to the branch without a foul, because RulesForStrikerPocketed puts these same
        // coins back on the board.
        player->AddCoins(shotInfo.myPocketedCoins);
    }
    if (BasePlayer* next = baseGameMode->GetOpponentPlayer()) next->AddCoins(shotInfo.opponentPocketedCoins);
    if (GameplayView* screen = GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr)
        screen->UpdatePoints(totalPoints);
    // The scores must be complete before the game-over check compares them with the target, and a
    // cleared colour returns only if the match goes on.
    nextTurnData.isChangeTurn = IsChangeTurn();
    nextTurnData.isGameOver = CheckForGameOver();
    if (!nextTurnData.isGameOver) ResetCoinsIfAllPocketed();
    // Kept turns move the streak from 0 to 1 to 2 and hold it there, so the pockets play at 1, 2
    // and then 3 times. The new value reaches the holes at the next turn start.
    if (nextTurnData.isChangeTurn) {
        pocketStreak = 0;
    } else if (pocketStreak < MAX_POCKET_STREAK) {
        ++pocketStreak;
    }
}

bool CricketStyleVeriviGame::CheckForGameOver() { return PointsRace::CheckForGameOver(baseGameMode, totalPoints); }

// An inactive coin counts as pocketed. Without a board the answer is false, so no coins are reset.
bool CricketStyleVeriviGame::AreAllCoinsPocketed(CoinType coinType) {
    const Verivi* board = Board();
    if (board == nullptr) return false;
    return std::none_of(board->allCoins.begin(), board->allCoins.end(), [coinType](const Engine::Ref<Coin>& c) {
        return c && c->type == coinType && c->isActive;
    });
}

void CricketStyleVeriviGame::ResetCoinsIfAllPocketed() {
    if (baseGameMode == nullptr) return;
    for (PlayerTeam* side : baseGameMode->teams) {
        // Both sides are checked because one shot can clear either colour. The list is passed by
        // reference, and ResetCoins removes the returned coins from it.
        if (side != nullptr && AreAllCoinsPocketed(side->coinType)) ResetCoins(side->coins);
    }
}

// Prefers a coin that already has the wanted number and otherwise renumbers the first one left.
// With 2, 2 and 5, the first 2 is renumbered 1, the second is taken as it is and the 5 is
// renumbered 3. Coins beyond the third stay in the list.
void CricketStyleVeriviGame::ResetCoins(std::vector<Coin*>& coins) {
    const auto king = std::find_if(coins.begin(), coins.end(),
                                   [](const Coin* c) { return c != nullptr && c->type == CoinType::KING; });
    Coin* takenKing = nullptr;
    // The king leaves the list during the loop so that the fallback can't renumber it or put it
    // back on the board.
    if (king != coins.end()) {
        takenKing = *king;
        coins.erase(king);
    }
    // A side may hold fewer than three coins; it gets back what it has.
    for (int n = 1; n <= 3 && !coins.empty(); ++n) {
        auto chosen = std::find_if(coins.begin(), coins.end(), [n](const Coin* c) { return c != nullptr && c->points == n; });
        if (chosen == coins.end()) {
            chosen = coins.begin();
            (*chosen)->SetNumber(n);
        }
        // The pointer is copied first because the erase invalidates the iterator. Erasing also
        // keeps the coin from being chosen again for the next number.
        Coin* coin = *chosen;
        coins.erase(chosen);
        if (Board() != nullptr) Board()->AddCoin(coin, nullptr);
    }
    // Only a king this side held goes back into its list.
    if (takenKing != nullptr) coins.push_back(takenKing);
}

void CricketStyleVeriviGame::ShowPlayerCoinTypeFeedback(int coinIndex) {
    (void)coinIndex;
    if (!GamePlayPopupHandler::Instance || baseGameMode == nullptr || baseGameMode->myTeam == nullptr) return;
    const int index = baseGameMode->myTeam->coinType == CoinType::B ? 0 : 1;
    // The index is captured by value, so the callback doesn't depend on this call's locals if it
    // runs after the method has returned.
    GamePlayPopupHandler::Instance->Show(
        PopUpType::Role,
        [index]() {
            if (CoinBlackOrWhitePopUp::Instance) CoinBlackOrWhitePopUp::Instance->ShowView(index, false);
        },
        RuleFeedback::ROLE_POPUP_TIME, true);
}

}  // namespace Kovra::Verivi
