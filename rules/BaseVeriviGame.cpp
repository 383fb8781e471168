#include "rules/BaseVeriviGame.h"

#include <algorithm>

#include "board/match/IMatchHost.h"
#include "board/match/PlayerTeam.h"
#include "board/physics/PhysicsManager.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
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

namespace Kovra::Verivi {

namespace {

using kovra::Verivi2D::Physics::PhysicsManager;

constexpr int kCricketRotations = 360;
constexpr const char* kFirstTurnMessage = "Strike in the Center!";

GameplayView* MatchScreen() {
    if (!GameplayUIManager::Instance) return nullptr;
    return GameplayUIManager::Instance->gameplayView.get();
}

void PlaySound(SoundType type) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(type);
}

PlayEffectWithDelay* HighlightEffect(const PlayerTeam* team) {
    if (team == nullptr || team->myCoins == nullptr || !team->myCoins->coinHighlightEffect) return nullptr;
    return team->myCoins->coinHighlightEffect->GetComponent<PlayEffectWithDelay>();
}

}  // namespace

BaseVeriviGame* BaseVeriviGame::Running() { return dynamic_cast<BaseVeriviGame*>(IMatchHost::Variant()); }

BaseVeriviGame::BaseVeriviGame(VeriviGame variant) : veriviGame(variant) {
    for (int count : {5, 7, 9}) coinCountInfo.push_back({count, ShippedCoinPositions::ForVariant(variant, count)});
}

bool BaseVeriviGame::IsKingCoverDone() {
    const BaseGameMode* mode = BaseGameMode::Running();
    if (mode == nullptr) return false;
    return std::any_of(mode->teams.begin(), mode->teams.end(),
                       [](const PlayerTeam* team) { return team != nullptr && team->isKingCoverDoneByTeam; });
}

void BaseVeriviGame::InitCommon(BaseGameMode* gameMode) {
    baseGameMode = gameMode;
    if (baseGameMode != nullptr) baseGameMode->isTimerPaused = false;
    nextTurnData.Reset();
    EventManager::RaiseOnGameplaySpriteUpdate();
}

void BaseVeriviGame::Init(BaseGameMode* gameMode) {
    InitCommon(gameMode);
    if (PhysicsManager::Instance) PhysicsManager::Instance->isBreakHappened = false;
}

void BaseVeriviGame::RejoinInit(BaseGameMode* gameMode) { InitCommon(gameMode); }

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

void BaseVeriviGame::SetRejoinGameData(const std::string& text) {
    const std::optional<RejoinGameData> data = Utility::DeserializeObject<RejoinGameData>(text);
    if (!data) {
        Logger::LogError("SetRejoinGameData: not a snapshot");
        return;
    }
    rejoinGameData = *data;
    numberOfMatchesPlayed = rejoinGameData.numberOfGamesPlayed;
    if (PhysicsManager::Instance) PhysicsManager::Instance->isBreakHappened = rejoinGameData.isBreakHappened;
    IGameManager* manager = IGameManager::Instance.get();
    if (manager != nullptr) IMatchHost::Instance->CurrentTrajectoryData() = rejoinGameData.turnData.trajectoryData;
    if (Verivi::Instance) Verivi::Instance->SetVeriviGameData(rejoinGameData.veriviGameData);
    if (BaseGameMode* mode = manager != nullptr ? BaseGameMode::Running() : nullptr) {
        mode->GeneratePlayers(rejoinGameData.teamDatas);
        mode->RejoinGame(rejoinGameData);
    }
}

void BaseVeriviGame::OnTurnStart() {
    BaseGameMode* mode = baseGameMode;
    BasePlayer* current = mode != nullptr ? mode->currentPlayer.get() : nullptr;
    shotInfo = ShotInfo(current);
    if (mode != nullptr && mode->IsMyTurn() && veriviGame != VeriviGame::FREE_STYLE) {
        if (PlayEffectWithDelay* effect = HighlightEffect(mode->myTeam)) effect->PlayEffect();
    }
    const bool firstMatchEver = DataManager::Instance && DataManager::Instance->revaroPlayerData.totalGames == 0;
    if (firstMatchEver && current != nullptr && current->isFirstTurn) {
        if (GameplayView* screen = MatchScreen(); screen != nullptr && screen->messageAtTurnStart)
            screen->messageAtTurnStart->Show(kFirstTurnMessage);
    }
}

void BaseVeriviGame::OnTurnEnd() {
    nextTurnData.Reset();
    BaseGameMode* mode = baseGameMode;
    if (mode != nullptr) {
        if (PlayEffectWithDelay* effect = HighlightEffect(mode->myTeam)) effect->StopEffect();
        if (BasePlayer* current = mode->currentPlayer.get();
            current != nullptr && current->team != nullptr && current->team->view != nullptr)
            current->team->view->SetActivePocketKingFirstFeedback(false);
    }
    shotInfo.Construct();
    GameplayView* screen = MatchScreen();
    if (screen != nullptr && screen->strikerPowerView) screen->strikerPowerView->ResetSliderQuick();
    PlaceOutsideCoin();
    if (screen != nullptr && screen->timeLeftAnimation) screen->timeLeftAnimation->Hide();
}

void BaseVeriviGame::PlayPocketSFX(Coin& coin) {
    if (coin.type == CoinType::KING) {
        PlaySound(SoundType::S_GP_SCORE_QUEEN);
        return;
    }
    const BasePlayer* shooter = shotInfo.player;
    const bool own = shooter != nullptr && shooter->team != nullptr && coin.type == shooter->team->coinType;
    PlaySound(veriviGame == VeriviGame::FREE_STYLE || own ? SoundType::S_IMAPACT_PUCK_POCKET
                                                           : SoundType::S_IMPACT_WRONG_POCKET);
}

void BaseVeriviGame::PlayPocketSFX() { PlaySound(SoundType::S_IMAPACT_PUCK_POCKET); }

const CoinPosition* BaseVeriviGame::GetCoinPosition() {
    const int count = IGameManager::Instance ? IGameManager::Instance->coinCount : 0;
    for (const CoinCountInfo& info : coinCountInfo) {
        if (info.coinCount == count) return info.coinPosition;
    }
    return nullptr;
}

void BaseVeriviGame::SaveGameData() {
    // Only a real online room keeps the snapshot, in a room property; there is no room service to
    // write it to yet, so no match has anything to save.
}

void BaseVeriviGame::CreditColourRaceShot(BasePlayer& shooter, bool changeTurn, const std::function<void()>& strikerFoul,
                                          const std::function<void()>& beforeCredit) {
    nextTurnData.isChangeTurn = changeTurn;
    if (shotInfo.isStrikerPocketed) {
        strikerFoul();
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

void BaseVeriviGame::StartNextTurn(bool forceNextTurn) {
    if (nextTurnData.isGameOver) return;
    StartNextTurnRoutine(forceNextTurn, 0.0f);
}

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
    if (baseGameMode == nullptr || BaseGameMode::Running() == nullptr) return;
    BaseGameMode* mode = baseGameMode;
    if (isChangeTurn) {
        BasePlayer* current = mode->currentPlayer.get();
        PlayerTeam* side = current != nullptr ? current->team : mode->GetCurrentPlayerTeam();
        if (side != nullptr && side->view != nullptr) side->view->SetTurnEndModified();
        mode->SetCurrentPlayer(mode->GetNextPlayer());
    }
    if (BasePlayer* current = mode->currentPlayer.get()) current->TurnStart(false);
}

void BaseVeriviGame::PlaceOutsideCoin() {
    if (!Verivi::Instance) return;
    for (int id : shotInfo.outsideCoins) {
        if (Coin* coin = Verivi::Instance->GetCoinById(id)) Verivi::Instance->AddCoin(coin, nullptr);
    }
}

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
        pick = Engine::Random::Range(0, count);
        usedRotationsArray.clear();
    }
    usedRotationsArray.push_back(pick);
    return pick;
}

void BaseVeriviGame::VirtualTurnStart() {
    BaseGameMode* mode = baseGameMode;
    if (mode == nullptr) return;
    const auto seat = static_cast<std::size_t>(mode->currentPlayerIndex);
    Striker* striker = seat < mode->playerStrikers.size() ? mode->playerStrikers[seat] : nullptr;
    if (striker != nullptr) {
        if (striker->trajectory) striker->trajectory->ResetTrajectory();
        striker->Show({}, true);
    }
    shotInfo = ShotInfo(nullptr);
    PlayerTeam* side = mode->GetCurrentPlayerTeam();
    if (side != nullptr && side->view != nullptr) {
        side->view->SetTurnStart(mode->GetPlayerTeamIndex());
        side->view->ShowTurnChangeAnimation(mode->GetPlayerTeamIndex());
    }
    if (side != nullptr) {
        mode->StartTimer(0.0f, side);
        if (Verivi::Instance) Verivi::Instance->SetShining(side->coinType, true);
    }
}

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
