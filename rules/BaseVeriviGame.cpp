/*
 * Drives the turn cycle common to the rule variants and converts a running match to a snapshot
 * record and back. OnTurnStart opens a new shot record, the shot fills it, and OnTurnEnd tidies up
 * so that a variant can write its verdict into nextTurnData. StartNextTurn then reads that verdict
 * and starts a routine on the game manager, which ends in NextTurnCalculation and the player's
 * TurnStart. For snapshots, BoardData, SideData and ShotData build the parts, while RestoreMatch
 * puts them back in a fixed order. Much of the state lives in the mode, the board and the game
 * manager, so a missing one is usually skipped rather than treated as an error.
 */
#include "rules/BaseVeriviGame.h"

#include <algorithm>

#include "board/match/IMatchHost.h"
#include "board/match/PlayerTeam.h"
#include "board/physics/PhysicsManager.h"
#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/player/StrikerPowerAction.h"
#include "board/player/Trajectory.h"
#include "board/table/Coin.h"
#include "board/table/CoinPosition.h"
#include "board/table/PlayerCoins.h"
#include "board/table/ShippedCoinPositions.h"
#include "board/table/Verivi.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/SoundManager.h"
#include "core/Utility.h"
#include "engine/math/Random.h"
#include "engine/routine/Waits.h"
#include "menus/anim/PlayEffectWithDelay.h"
#include "menus/anim/TimeLeftAnimation.h"
#include "rules/BaseGameMode.h"
#include "rules/RuleFeedback.h"
#include "rules/SnapshotValidator.h"

namespace Kovra::Verivi {

namespace {

using kovra::Verivi2D::Physics::PhysicsManager;

// The upper bound is exclusive, so a cricket rotation is a whole number from 0 to 359.
constexpr int kCricketRotations = 360;
constexpr const char* kFirstTurnMessage = "Strike in the Center!";

// Null until the UI manager and its gameplay view exist, so each caller checks the result before
// touching the screen.
GameplayView* MatchScreen() {
    if (!GameplayUIManager::Instance) return nullptr;
    return GameplayUIManager::Instance->gameplayView.get();
}

void PlaySound(SoundType type) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(type);
}

// Looks up the highlight afresh on each call and gives null if the side, its coins, the effect
// object or the component is absent.
PlayEffectWithDelay* HighlightEffect(const PlayerTeam* team) {
    if (team == nullptr || team->myCoins == nullptr || !team->myCoins->coinHighlightEffect) return nullptr;
    return team->myCoins->coinHighlightEffect->GetComponent<PlayEffectWithDelay>();
}

}  // namespace

// The cast gives null both when no variant is in play and when the one in play does not derive
// from this base.
BaseVeriviGame* BaseVeriviGame::Running() { return dynamic_cast<BaseVeriviGame*>(IMatchHost::Variant()); }

// The type is passed in because a virtual call made here would not reach the derived class:
// GetVeriviGameType would answer BLACK_AND_WHITE for every variant. The same type picks the
// layouts for 5, 7 and 9 pucks.
BaseVeriviGame::BaseVeriviGame(VeriviGame variant) : veriviGame(variant) {
    for (int count : {5, 7, 9}) coinCountInfo.push_back({count, ShippedCoinPositions::ForVariant(variant, count)});
}

// Asks the mode in play rather than baseGameMode, so it also works before Init. With no mode or no
// sides the answer is false.
bool BaseVeriviGame::IsKingCoverDone() {
    const BaseGameMode* mode = BaseGameMode::Running();
    if (mode == nullptr) return false;
    return std::any_of(mode->teams.begin(), mode->teams.end(),
                       [](const PlayerTeam* team) { return team != nullptr && team->isKingCoverDoneByTeam; });
}

// The old verdict has to go here: StartNextTurn does nothing while nextTurnData.isGameOver is set,
// so a finished match would otherwise block the turns of the next one.
void BaseVeriviGame::InitCommon(BaseGameMode* gameMode) {
    baseGameMode = gameMode;
    if (baseGameMode != nullptr) baseGameMode->isTimerPaused = false;
    nextTurnData.Reset();
    EventManager::RaiseOnGameplaySpriteUpdate();
}

// Only a new match clears the break flag. RejoinInit leaves it alone, because RestoreMatch takes
// it from the snapshot.
void BaseVeriviGame::Init(BaseGameMode* gameMode) {
    InitCommon(gameMode);
    if (PhysicsManager::Instance) PhysicsManager::Instance->isBreakHappened = false;
}

// Reads the shot out of rejoinGameData, so that record must be filled before this runs;
// SetRejoinGameData does so before it starts the restore.
void BaseVeriviGame::RejoinInit(BaseGameMode* gameMode) {
    SetShotInfoData();
    InitCommon(gameMode);
}

// The board and side parts come from virtual calls, so a variant that changes only its own form
// still gets the whole record from here. Without a mode the turn data keeps its defaults.
RejoinGameData BaseVeriviGame::GetRejoinGameData() {
    RejoinGameData data;
    data.numberOfGamesPlayed = numberOfMatchesPlayed;
    data.veriviGameType = GetVeriviGameType();
    data.isGameOver = IGameManager::Instance && IGameManager::Instance->isGameOver;
    data.isBreakHappened = PhysicsManager::Instance && PhysicsManager::Instance->isBreakHappened;
    data.veriviGameData = GetVeriviGameData();
    if (baseGameMode != nullptr) data.turnData = baseGameMode->GetCurrentTurnData();
    data.teamDatas = GetTeamData();
    return data;
}

std::string BaseVeriviGame::GetRejoinGameDataJson() { return Utility::SerializeObject(GetRejoinGameData()); }

VeriviGameData BaseVeriviGame::GetVeriviGameData() { return BoardData({}, GetShotInfoData()); }

std::vector<TeamData> BaseVeriviGame::GetTeamData() { return SideData({}); }

ShotInfoData BaseVeriviGame::GetShotInfoData() { return ShotData(false); }

// Takes the shot by value and moves it into the record, so a caller can build it with either set
// of fields. Without a game manager or a board the matching fields keep their defaults.
VeriviGameData BaseVeriviGame::BoardData(const SnapshotForm& form, ShotInfoData shot) {
    VeriviGameData data;
    data.shotInfo = std::move(shot);
    if (const IGameManager* manager = IGameManager::Instance.get()) {
        data.coinCount = manager->coinCount;
        if (form.shotCount) data.shotCount = manager->shotsCount;
    }
    if (const Verivi* board = Verivi::Instance.get()) {
        data.coinRotation = board->coinRotation;
        for (const Engine::Ref<Coin>& coin : board->coinInUseList) {
            if (!coin) continue;
            CoinData entry;
            entry.id = coin->id;
            // A coin stays in coinInUseList after it is pocketed and is merely inactive, so the
            // flag is the inverse of isActive.
            entry.isPocketed = !coin->isActive;
            if (form.coinMultipliers) entry.multiplier = coin->multiplier;
            if (form.coinPoints) entry.points = coin->points;
            // Just x and y are kept; the depth is not part of the record.
            const Engine::Vector3 at = coin->transform()->position();
            entry.position = {at.x, at.y};
            data.coinDatas.push_back(entry);
        }
    }
    return data;
}

// Falls back to the mode in play when Init has not yet set baseGameMode. Null sides are left out,
// so positions in the result match mode->teams only when it holds no nulls.
std::vector<TeamData> BaseVeriviGame::SideData(const SnapshotForm& form) const {
    std::vector<TeamData> sides;
    const BaseGameMode* mode = baseGameMode != nullptr ? baseGameMode : BaseGameMode::Running();
    if (mode == nullptr) return sides;
    for (const PlayerTeam* team : mode->teams) {
        if (team == nullptr) continue;
        TeamData side;
        for (BasePlayer* player : team->players) {
            if (player == nullptr) continue;
            // The three lists run in parallel: entry n of each describes the same player. A null
            // player is skipped before the first push so that they stay the same length.
            side.teamPlayerId.push_back(player->GetPlayerID());
            side.sideId.push_back(static_cast<int>(player->side != nullptr ? player->side->type : PlayerSideType::NONE));
            side.isTeamCoveringQueen.push_back(form.playerCover && player->isCoveringQueen);
        }
        side.coinType = team->coinType;
        if (form.sideRoles) {
            side.coinIndex = team->coinIndex;
            side.teamType = team->teamType;
        }
        for (const Coin* coin : team->coins)
            if (coin != nullptr) side.coinIds.push_back(coin->id);
        side.isOurCoinPocketedOnce = team->isOurCoinPocketedOnce;
        side.dueCounter = team->dueCounter;
        side.isKingCoverDoneByTeam = form.sideCover && team->isKingCoverDoneByTeam;
        side.score = team->score;
        sides.push_back(std::move(side));
    }
    return sides;
}

// Most fields come from shotInfo, but the hit flag comes from the striker action of the mode's
// current player. A shot without a player, as VirtualTurnStart opens, leaves playerId at its
// default.
ShotInfoData BaseVeriviGame::ShotData(bool everyField) const {
    ShotInfoData data;
    if (shotInfo.player != nullptr) data.playerId = shotInfo.player->GetPlayerID();
    data.isShotPlayed = shotInfo.isTurnPlayed;
    const BaseGameMode* mode = baseGameMode != nullptr ? baseGameMode : BaseGameMode::Running();
    const BasePlayer* current = mode != nullptr ? mode->currentPlayer.get() : nullptr;
    if (current != nullptr && current->actionHandler && current->actionHandler->strikerPowerAction)
        data.isHitted = current->actionHandler->strikerPowerAction->isHited;
    data.pocketedCoins = shotInfo.pocketedCoins;
    data.outsideCoins = shotInfo.outsideCoins;
    data.isStrikerPocketed = shotInfo.isStrikerPocketed;
    data.isStrikerOutside = shotInfo.isStrikerOutside;
    data.isMyCoinPocketed = shotInfo.isMyCoinPocketed;
    data.myPocketedCoins = shotInfo.myPocketedCoins;
    data.isOpponentCoinPocketed = shotInfo.isOpponentCoinPocketed;
    data.opponentPocketedCoins = shotInfo.opponentPocketedCoins;
    data.isKingPocketed = shotInfo.isKingPocketed;
    data.isBlackOrWhitePocketed = shotInfo.isBlackOrWhitePocketed;
    data.blackAndWhitePocketedCoins = shotInfo.blackAndWhitePocketedCoins;
    if (everyField) {
        data.pocketedKings = shotInfo.pocketedKings;
        data.isWhitePocketed = shotInfo.isWhitePocketed;
        data.isBlackPocketed = shotInfo.isBlackPocketed;
    }
    return data;
}

// The counterpart of ShotData, except for isHitted: that flag belongs to the player's striker
// action and RestoreMatch sets it there. The player is found by id through the mode, so the shot
// has none if the mode does not know the id.
ShotInfo BaseVeriviGame::RestoredShot(const ShotInfoData& data, bool everyField) const {
    BaseGameMode* mode = baseGameMode != nullptr ? baseGameMode : BaseGameMode::Running();
    ShotInfo shot(mode != nullptr ? mode->GetPlayer(data.playerId) : nullptr);
    shot.isTurnPlayed = data.isShotPlayed;
    shot.isKingPocketed = data.isKingPocketed;
    shot.isBlackOrWhitePocketed = data.isBlackOrWhitePocketed;
    shot.isMyCoinPocketed = data.isMyCoinPocketed;
    shot.isOpponentCoinPocketed = data.isOpponentCoinPocketed;
    shot.isStrikerOutside = data.isStrikerOutside;
    shot.isStrikerPocketed = data.isStrikerPocketed;
    const auto append = [](std::vector<int>& to, const std::vector<int>& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(shot.blackAndWhitePocketedCoins, data.blackAndWhitePocketedCoins);
    append(shot.myPocketedCoins, data.myPocketedCoins);
    append(shot.opponentPocketedCoins, data.opponentPocketedCoins);
    append(shot.outsideCoins, data.outsideCoins);
    append(shot.pocketedCoins, data.pocketedCoins);
    if (everyField) {
        shot.isWhitePocketed = data.isWhitePocketed;
        shot.isBlackPocketed = data.isBlackPocketed;
        append(shot.pocketedKings, data.pocketedKings);
    }
    return shot;
}

void BaseVeriviGame::SetShotInfoData() { shotInfo = RestoredShot(rejoinGameData.veriviGameData.shotInfo, false); }

void BaseVeriviGame::SetRejoinGameData(const std::string& text) {
    const std::optional<RejoinGameData> data = SnapshotValidator(*this).Read(text);
    if (!data) return;
    // Kept as a member, not just passed on, because RejoinInit later rebuilds the running shot
    // from it.
    rejoinGameData = *data;
    RestoreMatch(rejoinGameData, true);
}

// The count must be stored before OnModeSelect, since that hook works out the points target for
// the current puck count.
void BaseVeriviGame::TakePuckCount(int coinCount) {
    if (IGameManager::Instance) IGameManager::Instance->coinCount = coinCount;
    OnModeSelect();
}

// The order matters: the players must be generated before the resumed one can be looked up by id.
// Without a running mode the counters, break flag, aim record and board are still restored, but no
// players or turn.
void BaseVeriviGame::RestoreMatch(const RejoinGameData& data, bool withTrajectory) {
    numberOfMatchesPlayed = data.numberOfGamesPlayed;
    if (PhysicsManager::Instance) PhysicsManager::Instance->isBreakHappened = data.isBreakHappened;
    // A snapshot without an aim record overwrites the current one with an empty record, so no aim
    // from before the restore is left over.
    if (withTrajectory && IMatchHost::Instance)
        IMatchHost::Instance->CurrentTrajectoryData() = data.turnData.trajectoryData.value_or(TrajectoryData{});
    if (Verivi::Instance) Verivi::Instance->SetVeriviGameData(data.veriviGameData);
    BaseGameMode* mode = BaseGameMode::Running();
    if (mode == nullptr) return;
    mode->GeneratePlayers(data.teamDatas);
    mode->RejoinGame(data);
    // The shot may have been struck and still be rolling when the snapshot was taken.
    BasePlayer* resumed = mode->GetPlayer(data.turnData.currentPlayerTurnId);
    if (resumed != nullptr && resumed->actionHandler && resumed->actionHandler->strikerPowerAction)
        resumed->actionHandler->strikerPowerAction->isHited = data.veriviGameData.shotInfo.isHitted;
}

void BaseVeriviGame::OnTurnStart() {
    BaseGameMode* mode = baseGameMode;
    BasePlayer* current = mode != nullptr ? mode->currentPlayer.get() : nullptr;
    shotInfo = ShotInfo(current);
    // Free style gets no highlight, and neither does a turn that is not the local person's.
    if (mode != nullptr && mode->IsMyTurn() && veriviGame != VeriviGame::FREE_STYLE) {
        if (PlayEffectWithDelay* effect = HighlightEffect(mode->myTeam)) effect->PlayEffect();
    }
    // The hint needs both conditions: no game on the player's record yet, and the current player
    // still on the first turn.
    const bool firstMatchEver = DataManager::Instance && DataManager::Instance->revaroPlayerData.totalGames == 0;
    if (firstMatchEver && current != nullptr && current->isFirstTurn) {
        if (GameplayView* screen = MatchScreen(); screen != nullptr && screen->messageAtTurnStart)
            screen->messageAtTurnStart->Show(kFirstTurnMessage);
    }
}

void BaseVeriviGame::OnTurnEnd() {
    // Cleared before the variant judges the shot, so nothing from the previous verdict, such as
    // its delay or change-turn flag, carries over.
    nextTurnData.Reset();
    BaseGameMode* mode = baseGameMode;
    if (mode != nullptr) {
        // Stopped without asking whose turn it was. The feedback below goes to the side that just
        // played, because currentPlayer does not move until NextTurnCalculation.
        if (PlayEffectWithDelay* effect = HighlightEffect(mode->myTeam)) effect->StopEffect();
        if (BasePlayer* current = mode->currentPlayer.get();
            current != nullptr && current->team != nullptr && current->team->view != nullptr)
            current->team->view->SetActivePocketKingFirstFeedback(false);
    }
    shotInfo.Construct();
    GameplayView* screen = MatchScreen();
    if (screen != nullptr && screen->strikerPowerView) {
        screen->strikerPowerView->ResetSliderQuick();
        // A finger still on the slider when the turn ran out must not carry its press into the next turn.
        if (screen->strikerPowerView->sliderPower) screen->strikerPowerView->sliderPower->isPointerDown = false;
    }
    // Works from the ids in shotInfo, so it has to run before the next turn start replaces that
    // record.
    PlaceOutsideCoin();
    if (screen != nullptr && screen->timeLeftAnimation) screen->timeLeftAnimation->Hide();
}

void BaseVeriviGame::PlayPocketSFX(Coin& coin) {
    if (coin.type == CoinType::KING) {
        PlaySound(SoundType::S_GP_SCORE_QUEEN);
        return;
    }
    const BasePlayer* shooter = shotInfo.player;
    // With no shooter or no side, no coin counts as the shooter's own, and outside free style the
    // wrong-pocket sound plays.
    const bool own = shooter != nullptr && shooter->team != nullptr && coin.type == shooter->team->coinType;
    PlaySound(veriviGame == VeriviGame::FREE_STYLE || own ? SoundType::S_IMAPACT_PUCK_POCKET
                                                           : SoundType::S_IMPACT_WRONG_POCKET);
}

void BaseVeriviGame::PlayPocketSFX() { PlaySound(SoundType::S_IMAPACT_PUCK_POCKET); }

// Without a game manager the search runs with a count of 0, which none of the layouts built in the
// constructor has.
const CoinPosition* BaseVeriviGame::GetCoinPosition() {
    return GetCoinPositionFor(IGameManager::Instance ? IGameManager::Instance->coinCount : 0);
}

const CoinPosition* BaseVeriviGame::GetCoinPositionFor(int coinCount) const {
    return CoinCountInfo::Find(coinCountInfo, coinCount);
}

void BaseVeriviGame::SaveGameData() {
    // Only a real online room keeps the snapshot, in a room property; there is no room service to
    // write it to yet, so no match has anything to save.
}

// Needs baseGameMode to be set. If, say, the shooter pockets two own coins, one of the opponent's
// and the striker, the two are not credited here, strikerFoul runs instead, and the opponent still
// gets the one.
void BaseVeriviGame::CreditColourRaceShot(BasePlayer& shooter, bool changeTurn, const std::function<void()>& strikerFoul,
                                          const std::function<void()>& beforeCredit) {
    nextTurnData.isChangeTurn = changeTurn;
    if (shotInfo.isStrikerPocketed) {
        strikerFoul();
        // Added rather than assigned, so a wait already in the verdict, for instance one set by
        // strikerFoul, is kept.
        nextTurnData.startTurnDelay += RuleFeedback::STRIKER_FOUL_DELAY;
    } else {
        if (beforeCredit) beforeCredit();
        shooter.AddCoins(shotInfo.myPocketedCoins);
    }
    // Coins of the other colour count for their owner, also in a foul shot.
    if (BasePlayer* opponent = baseGameMode->GetOpponentPlayer()) opponent->AddCoins(shotInfo.opponentPocketedCoins);
}

void BaseVeriviGame::StartNextTurn() {
    if (nextTurnData.isGameOver) return;
    StartNextTurnRoutine(nextTurnData.isChangeTurn, nextTurnData.startTurnDelay);
}

// Ignores the verdict's own change-turn flag and delay; of nextTurnData only isGameOver counts
// here.
void BaseVeriviGame::StartNextTurn(bool forceNextTurn) {
    if (nextTurnData.isGameOver) return;
    StartNextTurnRoutine(forceNextTurn, 0.0f);
}

// Both values are copied into the routine, so resetting nextTurnData during the wait does not
// alter the hand-over. The game-over check is likewise made before the wait and not repeated after
// it.
void BaseVeriviGame::StartNextTurnRoutine(bool isChangeTurn, float delay) {
    if (!IGameManager::Instance) return;
    nextTurnCo = IGameManager::Instance->RoutineHost().StartCoroutine(NextTurnRoutine(isChangeTurn, delay));
}

Engine::Routine BaseVeriviGame::NextTurnRoutine(bool isChangeTurn, float delay) {
    // Real time: a slowed or paused game must not stretch the hand-over.
    if (delay > 0.0f) co_await Engine::WaitForSecondsRealtime{delay};
    NextTurnCalculation(isChangeTurn);
}

void BaseVeriviGame::NextTurnCalculation(bool isChangeTurn) {
    // Checked here because the match may have ended while the routine was waiting.
    if (baseGameMode == nullptr || BaseGameMode::Running() == nullptr) return;
    BaseGameMode* mode = baseGameMode;
    if (isChangeTurn) {
        BasePlayer* current = mode->currentPlayer.get();
        // The side is read before GetNextPlayer, which moves currentPlayerIndex. Without a player
        // object the seat index decides the side.
        PlayerTeam* side = current != nullptr ? current->team : mode->GetCurrentPlayerTeam();
        if (side != nullptr && side->view != nullptr) side->view->SetTurnEndModified();
        mode->SetCurrentPlayer(mode->GetNextPlayer());
    }
    // When the turn does not pass, this is the same player, who simply starts another turn.
    if (BasePlayer* current = mode->currentPlayer.get()) current->TurnStart(false);
}

// The id list itself is left as it is; RemoveOutsideCoins empties it. Ids the board does not know
// are skipped.
void BaseVeriviGame::PlaceOutsideCoin() {
    if (!Verivi::Instance) return;
    for (int id : shotInfo.outsideCoins) {
        if (Coin* coin = Verivi::Instance->GetCoinById(id)) Verivi::Instance->AddCoin(coin, nullptr);
    }
}

// Draws among the indexes not yet used. With 4 rotations and 0 and 2 used, the candidates are 1
// and 3, and Range(0, 2) picks one of them. Without a layout or rotations it returns 0 and records
// nothing.
int BaseVeriviGame::GetRandomRotation() {
    if (veriviGame == VeriviGame::CRICKET) return Engine::Random::Range(0, kCricketRotations);
    const CoinPosition* layout = GetCoinPosition();
    const int count = layout != nullptr ? static_cast<int>(layout->clusterRotationPositions.size()) : 0;
    if (count == 0) return 0;
    std::vector<int> candidates;
    for (int r = 0; r < count; ++r) {
        if (std::find(usedRotationsArray.begin(), usedRotationsArray.end(), r) == usedRotationsArray.end())
            candidates.push_back(r);
    }
    int pick = 0;
    if (!candidates.empty()) {
        pick = candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    } else {
        // All are used, so a new round starts: the pick comes from the full range and, after the
        // clear, is the only one recorded. It may therefore equal the last pick of the round
        // before.
        pick = Engine::Random::Range(0, count);
        usedRotationsArray.clear();
    }
    usedRotationsArray.push_back(pick);
    return pick;
}

void BaseVeriviGame::VirtualTurnStart() {
    BaseGameMode* mode = baseGameMode;
    if (mode == nullptr) return;
    // A negative index turns into a very large unsigned value, so the one bounds check covers it
    // too.
    const auto seat = static_cast<std::size_t>(mode->currentPlayerIndex);
    Striker* striker = seat < mode->playerStrikers.size() ? mode->playerStrikers[seat] : nullptr;
    if (striker != nullptr) {
        if (striker->trajectory) striker->trajectory->ResetTrajectory();
        striker->Show({}, true);
    }
    // No player object exists for this turn, so the shot record is opened without a shooter.
    shotInfo = ShotInfo(nullptr);
    PlayerTeam* side = mode->GetCurrentPlayerTeam();
    if (side != nullptr && side->view != nullptr) {
        // Seats alternate between the sides: seat 2 gives side 0 and position 1 within it, seat 3
        // gives side 1 and position 1.
        side->view->SetTurnStart(mode->GetPlayerTeamIndex());
        side->view->ShowTurnChangeAnimation(mode->GetPlayerTeamIndex());
    }
    if (side != nullptr) {
        mode->StartTimer(0.0f, side);
        if (Verivi::Instance) Verivi::Instance->SetShining(side->coinType, true);
    }
}

// Undoes the panel, shine and striker of the current seat first, because the hand-over started at
// the end moves currentPlayerIndex and these would then act on the next seat.
void BaseVeriviGame::VirtualTurnOver() {
    BaseGameMode* mode = baseGameMode;
    if (mode != nullptr) {
        PlayerTeam* side = mode->GetCurrentPlayerTeam();
        if (side != nullptr && side->view != nullptr) side->view->SetTurnEnd();
        if (side != nullptr && Verivi::Instance) Verivi::Instance->SetShining(side->coinType, false);
        if (side != nullptr && side->view != nullptr) side->view->SetBorderAsDeactive();
        const auto seat = static_cast<std::size_t>(mode->currentPlayerIndex);
        if (seat < mode->playerStrikers.size() && mode->playerStrikers[seat] != nullptr) mode->playerStrikers[seat]->Hide();
    }
    StartNextTurn(true);
}

}  // namespace Kovra::Verivi
