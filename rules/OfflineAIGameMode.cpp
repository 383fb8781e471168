#include "rules/OfflineAIGameMode.h"

#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "board/player/OfflinePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/table/Verivi.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "core/DataManager.h"
#include "core/PlayerManager.h"
#include "core/assets/CameraManager.h"

namespace Kovra::Verivi {

namespace {

template <class Player>
Player* NewSeat(PlayerType type, PlayerSideType at, int index, PlayerTeam* side) {
    if (!PlayerManager::Instance || !Verivi::Instance) return nullptr;
    Engine::GameObject* go = PlayerManager::Instance->GeneratePlayer(type);
    Player* player = go != nullptr ? go->GetComponent<Player>() : nullptr;
    if (player == nullptr) return nullptr;
    player->Init(Verivi::Instance->GetPlayerSide(at), index, side);
    if (player->striker != nullptr) player->striker->SetStrikerPowerValues();
    return player;
}

}  // namespace

void OfflineAIGameMode::StartGame() {
    ReleaseTeams();
    players.clear();
    currentPlayer = nullptr;
    myTeam = nullptr;
    inningsType = InningsType::FIRST;
    GeneratePlayers();
    BaseGameMode::StartGame();
}

void OfflineAIGameMode::GeneratePlayers() {
    GameplayView* screen = GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr;
    if (screen != nullptr) screen->ActivateFor1v1();
    if (modeType != OfflineAIGameModeType::AI) return;
    GeneratePlayers1V1();
    SelectAIBehaviour(behaviourProfileMode);
}

void OfflineAIGameMode::GeneratePlayers1V1() {
    const auto [sideA, sideB] = NewColouredSides();

    frontPlayer = nullptr;
    BasePlayer* front = nullptr;
    if (isComputerAtFront) {
        front = NewSeat<AIPlayer>(PlayerType::AI, PlayerSideType::FRONT, 0, sideA);
        sideA->playerUserNames.emplace_back("AI");
    } else {
        frontPlayer = NewSeat<OfflinePlayer>(PlayerType::OFFLINE, PlayerSideType::FRONT, 0, sideA);
        front = frontPlayer.get();
        sideA->playerUserNames.emplace_back(DataManager::Instance ? DataManager::Instance->playerData.playerName : "Player");
    }
    if (front != nullptr) players.push_back(front);
    myTeam = sideA;
    backPlayer = NewSeat<AIPlayer>(PlayerType::AI, PlayerSideType::BACK, 1, sideB);
    sideB->playerUserNames.emplace_back("AI");
    if (backPlayer) players.push_back(backPlayer.get());

    GameplayView* screen = GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr;
    const auto panel = [screen](std::size_t i) -> PlayerTeamView* {
        return screen != nullptr && i < screen->playerTeamViews.size() ? screen->playerTeamViews[i].get() : nullptr;
    };
    sideA->Init(panel(0));
    sideB->Init(panel(1));
}

void OfflineAIGameMode::SelectAIBehaviour(int behaviourProfile) {
    for (BasePlayer* seat : players) {
        auto* bot = dynamic_cast<AIPlayer*>(seat);
        if (bot == nullptr || !bot->aiBehaviour) continue;
        bot->aiBehaviour->SetAIBehaviour(behaviourProfile, static_cast<int>(modeType));
        bot->SetAIMBot();
    }
}

void OfflineAIGameMode::SetCameraInitialRotation() {
    if (!CameraManager::Instance || myTeam == nullptr || myTeam->players.empty() || myTeam->players[0] == nullptr) return;
    if (const PlayerSide* side = myTeam->players[0]->side) CameraManager::Instance->SetRotation(side->GetRotation());
}

}  // namespace Kovra::Verivi
