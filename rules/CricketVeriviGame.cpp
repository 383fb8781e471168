/*
 * Runs the two-innings cricket match by handing each ball to a role object. OnTurnStart picks the
 * bowling or batting role and clears its counters; OnTurnEnd has that role judge shotInfo, add up
 * the score and fill nextTurnData. When the first innings ends, the role calls ChangeInnings,
 * which leads through popup, target display and an optional tutorial to the first turn of the
 * second innings. For a rejoin, SetRejoinGameData must run before RejoinInit, which reads the
 * saved shot from the stored record.
 */
#include "rules/CricketVeriviGame.h"

#include <algorithm>
#include <optional>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/table/ShippedCoinPositions.h"
#include "board/table/Verivi.h"
#include "board/views/CricketMessage.h"
#include "board/views/CricketScore.h"
#include "board/views/CricketTargetAnimation.h"
#include "board/views/GamePlayPopupHandler.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/TutorialHandler.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "core/SoundManager.h"
#include "engine/routine/Waits.h"
#include "rules/BaseGameMode.h"
#include "rules/RuleFeedback.h"
#include "rules/SnapshotValidator.h"

namespace Kovra::Verivi {

namespace {

GameplayUIManager* Ui() { return GameplayUIManager::Instance.get(); }

GameplayView* Screen() { return Ui() != nullptr ? Ui()->gameplayView.get() : nullptr; }

CricketScore* Scoreboard() { return Screen() != nullptr ? Screen()->cricketScore.get() : nullptr; }

// Gives 0 when there is no manager or no selected room.
int RoomWickets() {
    if (!IGameManager::Instance) return 0;
    const std::optional<RoomModel> room = IGameManager::Instance->CurrentSelectedRoom();
    return room ? room->GetWickets() : 0;
}

bool IsCricketBowlingTutorialPlayed() {
    return DataManager::Instance && DataManager::Instance->tutorialStateData.cricketBowlingTutorialPlayed != 0;
}

// The host takes over the routine. Without a game manager it is dropped and its steps after the
// call never run.
void StartRoutine(Engine::Routine routine) {
    if (IGameManager::Instance) IGameManager::Instance->RoutineHost().StartCoroutine(std::move(routine));
}

}  // namespace

CricketVeriviGame::CricketVeriviGame() {
    veriviGame = VeriviGame::CRICKET;
    // The cricket rack sits on the layout of nine pucks per colour.
    coinPositionInfos.push_back({9, ShippedCoinPositions::ForCoinCount(9)});
}

// The enumerator's own value serves as the runs, so Two to Ten must stay in one unbroken range
// with values equal to their faces. Face 6 with multiplier 3 gives 18; an unnumbered puck with
// multiplier 2 gives 2.
int CricketVeriviGame::GetPoints(const Coin& coin) {
    const int face = static_cast<int>(coin.cricketType);
    const bool numbered = coin.cricketType >= CricketCoinType::Two && coin.cricketType <= CricketCoinType::Ten;
    return coin.multiplier * (numbered ? face : 1);
}

// The requested count is ignored, since the rack always uses the single layout added in the
// constructor.
const CoinPosition* CricketVeriviGame::GetCoinPositionFor(int) const {
    return coinPositionInfos.empty() ? nullptr : coinPositionInfos.front().coinPosition;
}

// A positive dueCounter is returned as a negative count. The list is otherwise counted whole, with
// no deduction for a king.
int CricketVeriviGame::GetCoinCount(PlayerTeam* team) {
    if (team == nullptr) return 0;
    if (team->dueCounter > 0) return -team->dueCounter;
    return static_cast<int>(team->coins.size());
}

void CricketVeriviGame::PlayPocketSFX(Coin& coin) {
    // The special sound needs the batting role to be current, so a Six pocketed by the bowling
    // side, or before a role is chosen, gets the common sound.
    if (coin.cricketType == CricketCoinType::Six && currentTeam != nullptr && currentTeam == battingTeam.get()) {
        if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundType::S_GP_QUEEN_COVER);
        return;
    }
    BaseVeriviGame::PlayPocketSFX(coin);
}

// Index 1 means batting and every other value bowling. The role is captured by value, so the
// callback can run after this method has returned.
void CricketVeriviGame::ShowPlayerCoinTypeFeedback(int coinIndex) {
    if (!GamePlayPopupHandler::Instance) return;
    const TeamType role = coinIndex == 1 ? TeamType::BATTING : TeamType::BOWLING;
    GamePlayPopupHandler::Instance->Show(
        PopUpType::Role,
        [role]() {
            if (Screen() != nullptr && Screen()->cricketMessage) Screen()->cricketMessage->ShowView(role);
        },
        RuleFeedback::ROLE_POPUP_TIME, true);
}

// SetTeams reads baseGameMode and its sides, so it follows the base setup. The counters start at
// zero here, which is why a rejoin takes the other path.
void CricketVeriviGame::Init(BaseGameMode* gameMode) {
    if (CricketScore* board = Scoreboard()) board->ShowView();
    BaseVeriviGame::Init(gameMode);
    wickets = RoomWickets();
    noOfShots = 0;
    pocketStreak = 0;
    SetTeams();
    RuleFeedback::TurnBoardLabelsToLocalSeat(gameMode);
}

// Leaves noOfShots and pocketStreak as SetRejoinGameData restored them. The wicket limit is not
// taken from the snapshot but read again from the room.
void CricketVeriviGame::RejoinInit(BaseGameMode* gameMode) {
    if (CricketScore* board = Scoreboard()) board->ShowView();
    SetShotInfoData();
    InitCommon(gameMode);
    SetTeams();
    wickets = RoomWickets();
    RuleFeedback::TurnBoardLabelsToLocalSeat(gameMode);
}

VeriviGameData CricketVeriviGame::GetVeriviGameData() {
    return BoardData({.coinMultipliers = true, .shotCount = true}, GetShotInfoData());
}

ShotInfoData CricketVeriviGame::GetShotInfoData() { return ShotData(true); }

std::vector<TeamData> CricketVeriviGame::GetTeamData() {
    return SideData({.playerCover = false, .sideRoles = true});
}

std::string CricketVeriviGame::GetRejoinGameDataJson() {
    CricketVeriviGameRejoinData data;
    // Fills only the base part of the record; the cricket fields are set one by one below.
    static_cast<RejoinGameData&>(data) = GetRejoinGameData();
    if (baseGameMode != nullptr) data.inningsType = baseGameMode->inningsType;
    data.target = target;
    data.noOfShots = noOfShots;
    data.pocketStreak = pocketStreak;
    if (IGameManager::Instance) data.cricketCoinTypes = IGameManager::Instance->cricketCoinTypes;
    if (const CricketScore* board = Scoreboard()) data.lastSixBalls = board->lastSixBalls;
    return Utility::SerializeObject(data);
}

// Copies the checked record into the member first, because SetShotInfoData reads it again later. A
// refused text returns before any match state has changed.
void CricketVeriviGame::SetRejoinGameData(const std::string& text) {
    const std::optional<CricketVeriviGameRejoinData> data = SnapshotValidator(*this).ReadCricket(text);
    // Refused texts are logged by the check; a checked one has both records.
    Logger::Log(std::string("cricketVeriviGameRejoinData == null : ") + (data ? "False" : "True"));
    if (!data) return;
    Logger::Log("cricketVeriviGameRejoinData.veriviGameData == null : False");
    cricketVeriviGameRejoinData = *data;
    const CricketVeriviGameRejoinData& record = cricketVeriviGameRejoinData;
    // The mode is fetched here so that the saved innings can be written to it before the common
    // restore runs.
    baseGameMode = BaseGameMode::Running();
    if (IGameManager* manager = IGameManager::Instance.get()) {
        manager->coinCount = record.veriviGameData.coinCount;
        manager->shotsCount = record.veriviGameData.shotCount;
        manager->CricketCoinTypes(record.cricketCoinTypes);
    }
    if (baseGameMode != nullptr) baseGameMode->inningsType = record.inningsType;
    target = record.target;
    noOfShots = record.noOfShots;
    pocketStreak = record.pocketStreak;
    RestoreMatch(record, false);
    CricketScore* board = Scoreboard();
    if (board == nullptr) return;
    // The sides may be stored in either order; the batting one is the one that does not bowl.
    int runs = 0;
    int wicketsTaken = 0;
    // The condition chooses which variable receives the score. A batting side on 40 and a bowling
    // side on 3 show as 40 runs and 3 wickets in either order.
    for (const TeamData& side : record.teamDatas) (side.teamType != TeamType::BOWLING ? runs : wicketsTaken) = side.score;
    board->UpdateScore(runs, wicketsTaken, noOfShots);
    board->SetRejoinScore(record.lastSixBalls);
}

void CricketVeriviGame::SetShotInfoData() {
    shotInfo = RestoredShot(cricketVeriviGameRejoinData.veriviGameData.shotInfo, true);
}

// Replacing the role objects would leave currentTeam pointing at a destroyed one, so it is cleared
// until SetCurrentTeam chooses again. With fewer than two sides the new roles stay without teams.
void CricketVeriviGame::SetTeams() {
    bowlingTeam = std::make_unique<BowlingTeam>();
    battingTeam = std::make_unique<BattingTeam>();
    currentTeam = nullptr;
    if (baseGameMode == nullptr || baseGameMode->teams.size() < 2) return;
    // If the first side doesn't bowl, the second is taken as the bowling side without a further
    // test, so the sides must have opposite roles.
    PlayerTeam* bowling = baseGameMode->teams[0]->teamType == TeamType::BOWLING ? baseGameMode->teams[0] : baseGameMode->teams[1];
    PlayerTeam* batting = bowling == baseGameMode->teams[0] ? baseGameMode->teams[1] : baseGameMode->teams[0];
    bowlingTeam->Init(bowling, batting);
    battingTeam->Init(bowling, batting);
}

// Falls back to the batting role when there is no player or side to ask. The role gets a pointer
// to this object's own shotInfo, so later changes to the shot are visible to it without another
// call.
void CricketVeriviGame::SetCurrentTeam() {
    const BasePlayer* player = baseGameMode != nullptr ? baseGameMode->currentPlayer.get() : nullptr;
    const bool bowls = player != nullptr && player->team != nullptr && player->team->teamType == TeamType::BOWLING;
    currentTeam = bowls ? static_cast<CricketTeam*>(bowlingTeam.get()) : battingTeam.get();
    if (currentTeam == nullptr) return;
    currentTeam->shotInfo = &shotInfo;
    currentTeam->currentBallRuns = 0;
    currentTeam->currentBallWickets = 0;
}

void CricketVeriviGame::OnTurnStart() {
    BaseVeriviGame::OnTurnStart();
    SetCurrentTeam();
    if (currentTeam != nullptr) currentTeam->OnTurnStart();
}

// Leaves out the base turn start but still chooses the role, because the counters and the shot
// pointer must be ready before the resumed ball is judged.
void CricketVeriviGame::OnTurnResume() {
    SetCurrentTeam();
    if (currentTeam != nullptr) currentTeam->OnTurnStart();
}

void CricketVeriviGame::OnTurnEnd() {
    if (baseGameMode == nullptr || !baseGameMode->currentPlayer) return;
    BaseVeriviGame::OnTurnEnd();
    // The ball is judged by the role of the side that played it, chosen at its turn start.
    if (currentTeam == nullptr) SetCurrentTeam();
    if (currentTeam == nullptr) return;
    if (shotInfo.isStrikerPocketed) {
        currentTeam->RulesForStrikerPocketed();
    } else {
        currentTeam->RulesForPocketedCoins();
    }
    // The order matters: the innings check needs the new totals and ball count, and the role's
    // OnTurnEnd needs both verdicts to decide whether the pucks and the streak are reset.
    currentTeam->UpdateScore();
    currentTeam->AddLastBall();
    nextTurnData.isChangeTurn = currentTeam->IsChangeTurn();
    nextTurnData.isGameOver = currentTeam->CheckForInningOver();
    currentTeam->OnTurnEnd();
}

// Starts the chain to the second innings; without a popup handler nothing happens and the target
// stays unchanged. The numbers and the text are captured by value because the callback may outlive
// this call, and this object must still exist when it runs.
void CricketVeriviGame::ChangeInnings(int targetRuns, const std::string& finalScore) {
    if (!GamePlayPopupHandler::Instance) return;
    GamePlayPopupHandler::Instance->Show(
        PopUpType::Change_Innings,
        [this, targetRuns, finalScore]() {
            nextTurnData.isChangeTurn = true;
            target = targetRuns;
            GameplayUIManager* ui = Ui();
            if (ui != nullptr && ui->tutorialHandler) ui->tutorialHandler->SetScoreAndTarget(finalScore, targetRuns);
            if (baseGameMode != nullptr && baseGameMode->currentPlayer &&
                baseGameMode->currentPlayer->striker != nullptr) {
                baseGameMode->currentPlayer->striker->Hide();
            }
            // Without the animation the chain goes on directly, so the second innings still
            // starts.
            if (ui != nullptr && ui->cricketTargetAnimation) {
                ui->cricketTargetAnimation->StartTargetAnimation([this]() { OnTargetShown(); }, targetRuns, finalScore);
            } else {
                OnTargetShown();
            }
        },
        CHANGE_INNINGS_POPUP_TIME, true);
}

// The local role is read after StartSecondInnings, so the tutorial test sees the role as that call
// leaves it.
void CricketVeriviGame::OnTargetShown() {
    if (baseGameMode == nullptr) return;
    baseGameMode->StartSecondInnings();
    const PlayerTeam* local = baseGameMode->myTeam;
    GameplayUIManager* ui = Ui();
    const bool bowlingTutorialDue = local != nullptr && local->teamType == TeamType::BOWLING &&
                                    !IsCricketBowlingTutorialPlayed();
    if (bowlingTutorialDue && ui != nullptr && ui->tutorialHandler) {
        // The tutorial receives StartTurn as its continuation; the return keeps the turn from
        // being started a second time.
        ui->tutorialHandler->ContinueTutorialFromStep5([this]() { StartTurn(); });
        return;
    }
    StartTurn();
}

// Shows the local player's role first, then starts the turn after a wait so that the two don't
// begin together.
void CricketVeriviGame::StartTurn() {
    if (baseGameMode == nullptr) return;
    if (baseGameMode->myTeam != nullptr) ShowPlayerCoinTypeFeedback(baseGameMode->myTeam->coinIndex);
    StartRoutine(StartTurnAfterWait());
}

Engine::Routine CricketVeriviGame::StartTurnAfterWait() {
    co_await Engine::WaitForSeconds{SECOND_INNINGS_START_WAIT};
    // The mode and the player are tested after the wait, because either may have changed while the
    // routine was suspended.
    if (baseGameMode != nullptr && baseGameMode->currentPlayer) baseGameMode->currentPlayer->TurnStart(true);
}

void CricketVeriviGame::StartHitWicket(Coin* coin) { StartRoutine(HitWicketCoroutine(coin)); }

// The collider and the board's list are dealt with at once, so the puck is out of play before the
// wait. Deactivation follows on the next frame, and the coin must still exist then. A null coin
// ends the routine without effect.
Engine::Routine CricketVeriviGame::HitWicketCoroutine(Coin* coin) {
    if (coin == nullptr) co_return;
    if (coin->myCollider != nullptr) coin->myCollider->isActive = false;
    // Removes every entry for this puck and does nothing if it is no longer listed.
    if (Verivi::Instance) std::erase(Verivi::Instance->coins, coin);
    if (coin->myRigidbody != nullptr) {
        coin->myRigidbody->isDefault = false;
        coin->myRigidbody->ResetToDefault();
    }
    co_await Engine::NextFrame{};
    coin->Deactivate();
}

}  // namespace Kovra::Verivi
