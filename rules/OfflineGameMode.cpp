/*
 * Sets up and restarts a match between two local players on one device. StartGame drops the
 * previous match, GeneratePlayers seats one player at the front and one at the back, and the base
 * mode starts after that. The running variant decides between the free style set-up and the colour
 * set-up, and both bind the side panels last, once the seats are filled. PlayAgain leaves the
 * match and asks the game manager to launch the same variant again.
 */
#include "rules/OfflineGameMode.h"

#include "board/match/PlayerTeam.h"
#include "board/player/OfflinePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/table/Verivi.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "core/DataManager.h"
#include "core/IGameManager.h"
#include "core/PlayerManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/CameraManager.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "rules/BaseVeriviGame.h"
#include "rules/IPlayerRank.h"

namespace Kovra::Verivi {

namespace {

GameplayView* MatchScreen() {
    if (!GameplayUIManager::Instance) return nullptr;
    return GameplayUIManager::Instance->gameplayView.get();
}

// Gives null, not a read past the end of the list, when the screen is absent or holds fewer
// panels; that null is handed on to the team's Init.
PlayerTeamView* SidePanel(std::size_t index) {
    GameplayView* screen = MatchScreen();
    if (screen == nullptr || index >= screen->playerTeamViews.size()) return nullptr;
    return screen->playerTeamViews[index].get();
}

PlayerSide* Seat(PlayerSideType type) { return Verivi::Instance ? Verivi::Instance->GetPlayerSide(type) : nullptr; }

// Null when there is no player manager, when no object was generated, or when the object lacks the
// OfflinePlayer component. Both seat lambdas test for it before using the player.
OfflinePlayer* NewLocalPlayer() {
    if (!PlayerManager::Instance) return nullptr;
    Engine::GameObject* go = PlayerManager::Instance->GeneratePlayer(PlayerType::OFFLINE);
    return go != nullptr ? go->GetComponent<OfflinePlayer>() : nullptr;
}

}  // namespace

// The index is the puck picture, not the seat. The other values come from fixed defaults or from
// managers shared by both seats, so the players are told apart by the names in playerUserNames.
PlayerProfile OfflineGameMode::GetMyPlayerProfileData(int index) {
    PlayerProfile profile;
    profile.playerName = "Player";
    profile.strikerIndex = StrikerAndPucksManager::Instance ? StrikerAndPucksManager::Instance->strikerIndexForOfflineGame : 0;
    profile.strikerLevel = 1;
    profile.frameId = FrameId::Frame0;
    profile.puckIndex = index;
    profile.playerRank = IPlayerRank::Instance ? IPlayerRank::Instance->FinalRank() : 0;
    profile.avatarId = AvatarId::Avatar0;
    if (AssetManager::Instance) profile.profileSprite = AssetManager::Instance->spriteDefaultAvtaar;
    if (DataManager::Instance) profile.revaroPlayerData = DataManager::Instance->revaroPlayerData;
    return profile;
}

void OfflineGameMode::StartGame() {
    // The old teams and players must go before GeneratePlayers appends the new ones, or the lists
    // would hold both matches.
    ReleaseTeams();
    players.clear();
    currentPlayer = nullptr;
    inningsType = InningsType::FIRST;
    GeneratePlayers();
    BaseGameMode::StartGame();
}

void OfflineGameMode::GeneratePlayers() {
    if (GameplayView* screen = MatchScreen()) screen->ActivateFor1v1();
    const BaseVeriviGame* game = BaseVeriviGame::Running();
    if (game != nullptr && game->veriviGame == VeriviGame::FREE_STYLE) {
        GeneratePlayers1V1FreeStyle();
    } else {
        GeneratePlayers1V1();
    }
}

void OfflineGameMode::GeneratePlayers1V1() {
    const auto [sideA, sideB] = NewColouredSides();

    // Each seat: its side's profile and name, the set-up from that profile, the power values.
    const auto seat = [this](PlayerTeam* side, PlayerSideType at, int index, const char* name) -> OfflinePlayer* {
        OfflinePlayer* player = NewLocalPlayer();
        // The profile goes in ahead of OnlineInit, whose set-up draws on it. Profile and name are
        // added before the null test, so the side has both even when no player could be created.
        side->playerProfiles.push_back(GetMyPlayerProfileData(side->coinIndex));
        side->playerUserNames.emplace_back(name);
        if (player == nullptr) return nullptr;
        player->OnlineInit(Seat(at), index, side);
        if (player->striker != nullptr) player->striker->SetStrikerPowerValues();
        players.push_back(player);
        return player;
    };
    frontPlayer = seat(sideA, PlayerSideType::FRONT, 0, "Player 1");
    // The front side counts as the local one; SetCameraInitialRotation later turns the camera to
    // the seat of its first player.
    myTeam = sideA;
    backPlayer = seat(sideB, PlayerSideType::BACK, 1, "Player 2");

    sideA->Init(SidePanel(0));
    sideB->Init(SidePanel(1));
}

void OfflineGameMode::GeneratePlayers1V1FreeStyle() {
    PlayerTeam* sideA = NewTeam();
    PlayerTeam* sideB = NewTeam();
    // The order fixes the indexes: the front side becomes teams[0], which
    // PointsRace::CheckForGameOver tests first.
    teams.push_back(sideA);
    teams.push_back(sideB);
    sideA->InitCoins(CoinType::A);
    sideB->InitCoins(CoinType::B);

    // Lighter than the seat step of the colour match: no profile is added, no striker power values
    // are set, and the picture index is passed in instead of being read from the side.
    const auto seat = [this](PlayerTeam* side, PlayerSideType at, int index, const char* name, int coinIndex) {
        OfflinePlayer* player = NewLocalPlayer();
        side->playerUserNames.emplace_back(name);
        side->coinIndex = coinIndex;
        if (player == nullptr) return player;
        player->Init(Seat(at), index, side);
        players.push_back(player);
        return player;
    };
    frontPlayer = seat(sideA, PlayerSideType::FRONT, 0, "Player 1", 1);
    myTeam = sideA;
    backPlayer = seat(sideB, PlayerSideType::BACK, 1, "Player 2", 0);

    sideA->Init(SidePanel(0));
    sideB->Init(SidePanel(1));
}

void OfflineGameMode::EndGame(PlayerTeam* winnerTeam) { BaseGameMode::EndGame(winnerTeam); }

void OfflineGameMode::SetCameraInitialRotation() {
    if (!CameraManager::Instance || myTeam == nullptr || myTeam->players.empty() || myTeam->players[0] == nullptr) return;
    if (const PlayerSide* side = myTeam->players[0]->side) CameraManager::Instance->SetRotation(side->GetRotation());
}

void OfflineGameMode::ResetData() {
    currentPlayer = nullptr;
    myTeam = nullptr;
    teams.clear();
    players.clear();
    StopTimer();
}

bool OfflineGameMode::OffersRematch() const {
    const BaseVeriviGame* game = BaseVeriviGame::Running();
    if (game == nullptr) return false;
    switch (game->veriviGame) {
        case VeriviGame::BLACK_AND_WHITE:
        case VeriviGame::CRICKET:
        case VeriviGame::FREE_STYLE: return true;
        default: return false;
    }
}

void OfflineGameMode::PlayAgain() {
    // The attempt type and the match count change even when the variant offers no rematch and
    // nothing is launched afterwards.
    attemptType = AttemptType::PLAY_AGAIN;
    ++noOfGames;
    OnBackToHome();
    IGameManager* manager = IGameManager::Instance.get();
    // OffersRematch is false when no game is running, so this test must stay ahead of the switch,
    // which dereferences Running() without a check.
    if (manager == nullptr || !OffersRematch()) return;
    switch (BaseVeriviGame::Running()->veriviGame) {
        case VeriviGame::FREE_STYLE: manager->StartOfflineFreeStyleGame(manager->coinCount); break;
        // The same-phone launch plays black and white; a cricket match must restart as cricket.
        case VeriviGame::CRICKET: manager->LoadOfflineGameplay(); break;
        // Black and white is the one variant left here, since OffersRematch has turned away those
        // that do not restart.
        default: manager->StartOfflineGame(); break;
    }
}

}  // namespace Kovra::Verivi
