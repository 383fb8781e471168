/*
 * Runs a match between the local player and a computer opponent, either openly or presented as an
 * online match against an invented profile. StartGame clears the old sides, seats both players,
 * sets the bot's behaviour and hands over to the base. The online-looking path takes its opponent
 * from onlineBotPlayerProfiles, which is drawn at random or read from a save. Such a match is
 * stored as two texts, the bot record and the rules snapshot; IsOnlineBotRejoin must load and
 * accept them before StartRejoinGame rebuilds the match. Finished, expired and refused saves are
 * cleared.
 */
#include "rules/OfflineAIGameMode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/match/PlayerTeam.h"
#include "board/player/AIPlayer.h"
#include "board/player/AimAssistManager.h"
#include "board/player/OfflinePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/table/Verivi.h"
#include "board/views/GameplayUIManager.h"
#include "board/views/PlayerTeamView.h"
#include "core/DataManager.h"
#include "core/DeviceClock.h"
#include "core/IGameManager.h"
#include "core/Logger.h"
#include "core/PlayerManager.h"
#include "core/RoomManager.h"
#include "core/Utility.h"
#include "core/assets/CameraManager.h"
#include "engine/routine/RoutineCore.h"
#include "engine/routine/Waits.h"
#include "inventory/CosmeticsManager.h"
#include "inventory/InventoryManager.h"
#include "rules/BaseVeriviGame.h"
#include "rules/IComputerOpponent.h"
#include "rules/IGameOverResultPanel.h"
#include "rules/IPlayerRank.h"
#include "rules/SnapshotValidator.h"

namespace Kovra::Verivi {

namespace {

constexpr const char* kLetsPlayAgain = "Let's Play Again !";

template <class Player>
Player* NewPlayer(PlayerType type) {
    // Null comes back without a player manager or a board, and also when the generated object
    // lacks the wanted component. A caller that gets a player can therefore rely on the board
    // being there.
    if (!PlayerManager::Instance || !Verivi::Instance) return nullptr;
    Engine::GameObject* go = PlayerManager::Instance->GeneratePlayer(type);
    return go != nullptr ? go->GetComponent<Player>() : nullptr;
}

template <class Player>
Player* NewSeat(PlayerType type, PlayerSideType at, int index, PlayerTeam* side) {
    Player* player = NewPlayer<Player>(type);
    if (player == nullptr) return nullptr;
    // The board needs no check here, because NewPlayer returns null without one.
    player->Init(Verivi::Instance->GetPlayerSide(at), index, side);
    if (player->striker != nullptr) player->striker->SetStrikerPowerValues();
    return player;
}

GameplayView* MatchScreen() {
    return GameplayUIManager::Instance ? GameplayUIManager::Instance->gameplayView.get() : nullptr;
}

PlayerTeamView* Panel(std::size_t i) {
    GameplayView* screen = MatchScreen();
    // A screen with too few panels gives null instead of reading past the list.
    return screen != nullptr && i < screen->playerTeamViews.size() ? screen->playerTeamViews[i].get() : nullptr;
}

std::string LocalName() { return DataManager::Instance ? DataManager::Instance->playerData.playerName : "Player"; }

int LocalPuck() { return DataManager::Instance ? DataManager::Instance->playerData.puckIndex : 0; }

// Whatever is not A becomes A, so this is meant for the two colours only; its caller passes A or
// B.
CoinType Other(CoinType type) { return type == CoinType::A ? CoinType::B : CoinType::A; }

}  // namespace

void OfflineAIGameMode::ApplySettings(const OfflineAIModeSettings& settings) {
    playerLevelBotConfigurations = settings.playerLevelBotConfigurations;
    rematchPossibility = settings.rematchPossibility;
    botProfileDatas = settings.botProfileDatas;
}

// ---- Match start and the three builds ----

void OfflineAIGameMode::ResetGameMode() {
    ReleaseTeams();
    // The list holds plain pointers to the seats, so it is emptied together with the sides and the
    // current player.
    players.clear();
    currentPlayer = nullptr;
    myTeam = nullptr;
}

void OfflineAIGameMode::StartGame() {
    ResetGameMode();
    // The innings has to be reset before the seats are made, because the cricket build swaps the
    // batting side when it finds the second innings.
    inningsType = InningsType::FIRST;
    GeneratePlayers();
    BaseGameMode::StartGame();
}

void OfflineAIGameMode::GeneratePlayers() {
    if (GameplayView* screen = MatchScreen()) screen->ActivateFor1v1();
    if (modeType == OfflineAIGameModeType::AI) {
        GeneratePlayers1V1();
        // Walks the players list, so the seats must exist by now.
        SelectAIBehaviour(behaviourProfileMode);
        return;
    }
    SetTurn();
    BaseVeriviGame* variant = BaseVeriviGame::Running();
    // Cricket has its own build because the side that bats follows from the games played, not from
    // the chosen puck set.
    if (variant != nullptr && variant->veriviGame == VeriviGame::CRICKET) GeneratePlayers1V1ForFakeOnlineForCricket(nullptr);
    else GeneratePlayers1V1ForFakeOnline(nullptr);
    // Acts on backPlayer, which the build above has just seated.
    SetAIBehaviourForOnlineGameplay();
    if (Verivi::Instance && variant != nullptr) Verivi::Instance->SetCoinRotation(variant->GetRandomRotation());
    // Only a new match starts with a fresh cost; a resumed one gets its saved cost back in
    // RejoinGame.
    if (AimAssistManager::Instance) AimAssistManager::Instance->ResetAimAssistCost();
}

// The build for a restored match. It draws no turn, since StartRejoinGame has already put back the
// saved index, and it leaves out the random board rotation and the aim assist reset of a new
// match.
void OfflineAIGameMode::GeneratePlayers(const std::vector<TeamData>& teamDatas) {
    ResetGameMode();
    if (GameplayView* screen = MatchScreen()) screen->ActivateFor1v1();
    const BaseVeriviGame* variant = BaseVeriviGame::Running();
    if (variant != nullptr && variant->veriviGame == VeriviGame::CRICKET) GeneratePlayers1V1ForFakeOnlineForCricket(&teamDatas);
    else GeneratePlayers1V1ForFakeOnline(&teamDatas);
    SetAIBehaviourForOnlineGameplay();
}

void OfflineAIGameMode::GeneratePlayers1V1() {
    const auto [sideA, sideB] = NewColouredSides();

    // Stays null when the computer takes the front seat, so code that asks for the local player
    // must check it.
    frontPlayer = nullptr;
    BasePlayer* front = nullptr;
    // With the computer in front both seats are bots, yet side A still counts as myTeam, so win or
    // loss is told from the front seat's view.
    if (isComputerAtFront) {
        front = NewSeat<AIPlayer>(PlayerType::AI, PlayerSideType::FRONT, 0, sideA);
        sideA->playerUserNames.emplace_back("AI");
    } else {
        frontPlayer = NewSeat<OfflinePlayer>(PlayerType::OFFLINE, PlayerSideType::FRONT, 0, sideA);
        front = frontPlayer.get();
        const IGameManager* manager = IGameManager::Instance.get();
        if (manager != nullptr && !manager->isOfflineGame) {
            offlinePlayerProfile = GetMyPlayerProfileData();
            sideA->playerProfiles.push_back(offlinePlayerProfile);
        }
        sideA->playerUserNames.emplace_back(LocalName());
    }
    // The front seat goes in before the back seat, matching their indexes 0 and 1. A seat that
    // could not be made is left out of the list.
    if (front != nullptr) players.push_back(front);
    myTeam = sideA;
    backPlayer = NewSeat<AIPlayer>(PlayerType::AI, PlayerSideType::BACK, 1, sideB);
    sideB->playerUserNames.emplace_back("AI");
    if (backPlayer) players.push_back(backPlayer.get());
    sideA->Init(Panel(0));
    sideB->Init(Panel(1));
}

std::pair<PlayerTeam*, PlayerTeam*> OfflineAIGameMode::NewSides() {
    PlayerTeam* mine = NewTeam();
    PlayerTeam* theirs = NewTeam();
    // The local side is entry 0 and the opponent entry 1. The restored records and the screen's
    // panels are matched to the sides by the same positions, so the order must not change.
    teams.push_back(mine);
    teams.push_back(theirs);
    return {mine, theirs};
}

void OfflineAIGameMode::GeneratePlayers1V1ForFakeOnline(const std::vector<TeamData>* teamDatas) {
    const auto [mine, theirs] = NewSides();
    // A record with fewer than two sides is treated like no record, and the colours are chosen
    // afresh.
    if (teamDatas != nullptr && teamDatas->size() >= 2) {
        mine->InitCoins((*teamDatas)[0].coinType);
        theirs->InitCoins((*teamDatas)[1].coinType);
    } else {
        // Puck set 0 plays B and any other set plays A; the opponent gets the remaining colour.
        const CoinType local = LocalPuck() != 0 ? CoinType::A : CoinType::B;
        mine->InitCoins(local);
        theirs->InitCoins(Other(local));
    }
    SeatFakeOnline(mine, theirs, teamDatas, true);
}

void OfflineAIGameMode::GeneratePlayers1V1ForFakeOnlineForCricket(const std::vector<TeamData>* teamDatas) {
    const auto [mine, theirs] = NewSides();
    if (teamDatas != nullptr && teamDatas->size() >= 2) {
        mine->InitCoins((*teamDatas)[0].coinType);
        // The index comes from the record too, since SeatFakeOnline is told below not to take it
        // from the puck sets.
        mine->coinIndex = (*teamDatas)[0].coinIndex;
        theirs->InitCoins((*teamDatas)[1].coinType);
        theirs->coinIndex = (*teamDatas)[1].coinIndex;
    } else {
        const DataManager* data = DataManager::Instance.get();
        const bool evenGames = data == nullptr || data->revaroPlayerData.totalGames % 2 == 0;
        const bool tutorialsDone = data != nullptr && data->AreTutorialsComplete();
        // The local side bats first after an even number of games, and also while the tutorials
        // are unfinished. With 6 games it bats and gets A and index 1; with 7 games and the
        // tutorials done it gets B and index 0.
        bool localBats = evenGames || !tutorialsDone;
        // The second innings turns the same choice around, so both sides bat once as long as
        // totalGames and the tutorial state do not change between the innings.
        if (inningsType == InningsType::SECOND) localBats = !localBats;
        mine->InitCoins(localBats ? CoinType::A : CoinType::B);
        mine->coinIndex = localBats ? 1 : 0;
        theirs->InitCoins(localBats ? CoinType::B : CoinType::A);
        theirs->coinIndex = localBats ? 0 : 1;
    }
    SeatFakeOnline(mine, theirs, teamDatas, false);
}

void OfflineAIGameMode::SeatFakeOnline(PlayerTeam* mine, PlayerTeam* theirs, const std::vector<TeamData>* teamDatas,
                                       bool fromPucks) {
    offlinePlayerProfile = GetMyPlayerProfileData();
    // A side cannot be seated without a profile, so one is drawn here if none was prepared.
    if (onlineBotPlayerProfiles.empty()) {
        Logger::LogError("OfflineAIGameMode: no invented opponent was fetched; one is made now");
        OnFetchFakeOnlinePlayerData(1);
    }
    // A reference into the list, taken only after the possible refill above; a refill later in
    // this method would leave it dangling.
    const PlayerProfile& opponent = onlineBotPlayerProfiles.front();

    frontPlayer = NewPlayer<OfflinePlayer>(PlayerType::OFFLINE);
    mine->playerProfiles.push_back(offlinePlayerProfile);
    if (frontPlayer) {
        // A player was made, so the board exists and its side can be asked for.
        frontPlayer->OnlineInit(Verivi::Instance->GetPlayerSide(PlayerSideType::FRONT), 0, mine);
        players.push_back(frontPlayer.get());
    }
    mine->playerUserNames.push_back(offlinePlayerProfile.playerName);
    // In cricket the caller has already set coinIndex from the batting order, and it must not be
    // replaced by the puck set.
    if (fromPucks) mine->coinIndex = offlinePlayerProfile.puckIndex;
    myTeam = mine;

    backPlayer = NewPlayer<AIPlayer>(PlayerType::AI);
    theirs->playerProfiles.push_back(opponent);
    if (backPlayer) {
        backPlayer->OnlineInit(Verivi::Instance->GetPlayerSide(PlayerSideType::BACK), 1, theirs, 0);
        players.push_back(backPlayer.get());
    }
    theirs->playerUserNames.push_back(opponent.playerName);
    if (fromPucks) {
        theirs->coinIndex = opponent.puckIndex;
        // Two sides in one picture set could not be told apart on the board.
        if (opponent.puckIndex == offlinePlayerProfile.puckIndex) {
            // The local player keeps the chosen set and the bot gives way: if both have 3 the bot
            // takes 0, and if both have 0 it takes 1.
            const int set = opponent.puckIndex == 0 ? 1 : 0;
            if (backPlayer) backPlayer->ChangePlayerCoinSprites(set);
            theirs->coinIndex = set;
        }
    }

    if (teamDatas != nullptr && teamDatas->size() >= 2) {
        // The record's coin type again, with what the record says the side holds.
        const int mineIndex = mine->coinIndex;
        const int theirsIndex = theirs->coinIndex;
        mine->Init(Panel(0), (*teamDatas)[0]);
        theirs->Init(Panel(1), (*teamDatas)[1]);
        // Init was given the whole record and may have changed the index. Putting back the values
        // chosen above keeps a picture set that was swapped to avoid a clash.
        mine->coinIndex = mineIndex;
        theirs->coinIndex = theirsIndex;
    } else {
        mine->Init(Panel(0));
        theirs->Init(Panel(1));
    }
    mine->InitXPLevels();
    theirs->InitXPLevels();
}

void OfflineAIGameMode::SetTurn() {
    // The flag works once: it gives the local player index 0 for one match and then clears itself.
    if (isMyFirstTurn) {
        isMyFirstTurn = false;
        randomTurnIndex = 0;
        return;
    }
    const BaseVeriviGame* variant = BaseVeriviGame::Running();
    // The index is drawn only for the first match of a series. A rematch keeps it, and
    // GetMyCoinType alternates the colour by the match count instead.
    if (variant != nullptr && variant->numberOfMatchesPlayed == 0) randomTurnIndex = random_->RangeIntInclusive(0, 1);
}

CoinType OfflineAIGameMode::GetMyCoinType() const {
    const BaseVeriviGame* variant = BaseVeriviGame::Running();
    const bool even = variant == nullptr || variant->numberOfMatchesPlayed % 2 == 0;
    // With index 0 the colours run A, B, A over matches 0, 1, 2; with index 1 they run B, A, B.
    if (even) return randomTurnIndex == 0 ? CoinType::A : CoinType::B;
    return randomTurnIndex != 0 ? CoinType::A : CoinType::B;
}

// Both parameters are taken by value because the routine goes on after the caller has returned; a
// reference could point to something gone by the time the wait ends.
Engine::Routine OfflineAIGameMode::WaitAndCall(float wait, std::function<void()> afterWait) {
    co_await Engine::WaitForSeconds{wait};
    if (afterWait) afterWait();
}

// Whatever manager is absent leaves its fields at their defaults, so a profile is returned in any
// case.
PlayerProfile OfflineAIGameMode::GetMyPlayerProfileData() const {
    PlayerProfile profile;
    if (const DataManager* data = DataManager::Instance.get()) {
        profile.userId = data->playerData.userId;
        profile.playerName = data->playerData.playerName;
        profile.strikerIndex = data->playerData.strikerIndex;
        profile.puckIndex = data->playerData.puckIndex;
        profile.avatarId = data->playerData.avatarId;
        profile.frameId = data->playerData.frameId;
        profile.revaroPlayerData = data->revaroPlayerData;
    }
    if (const auto* inventory = Orlek::Verivi::InventorySystem::InventoryManager::Instance.get()) {
        // The level is found by the striker's id, so strikerIndex must be filled in first. A
        // striker missing from the inventory keeps the default level.
        for (const auto& info : inventory->strikerInventoryInfos)
            if (info.strikerId == profile.strikerIndex) profile.strikerLevel = info.currentLevel;
    }
    if (IPlayerRank::Instance) profile.playerRank = IPlayerRank::Instance->FinalRank();
    // Uses the avatarId copied above, so it has to come after the player record.
    if (const CosmeticsManager* cosmetics = CosmeticsManager::Instance.get())
        profile.profileSprite = cosmetics->GetAvatarSprite(profile.avatarId);
    return profile;
}

// ---- Bot behaviour and strength ----

void OfflineAIGameMode::SelectAIBehaviour(int behaviourProfile) {
    for (BasePlayer* seat : players) {
        auto* bot = dynamic_cast<AIPlayer*>(seat);
        // The human seat fails the cast and is passed over. A bot without a behaviour object is
        // skipped too, including its SetAIMBot call.
        if (bot == nullptr || !bot->aiBehaviour) continue;
        bot->aiBehaviour->SetAIBehaviour(behaviourProfile, static_cast<int>(modeType));
        bot->SetAIMBot();
    }
}

void OfflineAIGameMode::SetAIBehaviourForOnlineGameplay() {
    const IComputerOpponent* opponent = IComputerOpponent::Instance.get();
    const DataManager* data = DataManager::Instance.get();
    int strength = opponent != nullptr ? opponent->BotIndex(data != nullptr ? data->revaroPlayerData.currentWinStreak : 0) : 0;
    const IGameManager* manager = IGameManager::Instance.get();
    const auto room = manager != nullptr ? manager->CurrentSelectedRoom() : std::nullopt;
    // A room can fix the strength, and -1 means that it does not: with 3 from the win streak, a
    // room value of 5 gives 5 and a room value of -1 leaves 3.
    if (room && room->botIndex != -1) strength = room->botIndex;
    Logger::Log("BotIndex : " + std::to_string(strength));
    SetAIBehaviourForOnlineGameplay(strength);
}

void OfflineAIGameMode::SetAIBehaviourForOnlineGameplay(int botIndex) {
    if (!backPlayer) return;
    // Without a computer opponent the bot keeps the behaviour it has, but SetAIMBot still runs. It
    // comes after the strength here as in the other two methods that set up bots.
    if (const IComputerOpponent* opponent = IComputerOpponent::Instance.get()) opponent->SetStrength(*backPlayer, botIndex);
    backPlayer->SetAIMBot();
}

void OfflineAIGameMode::SetAIBehaviourForOnline2v2Gameplay() {
    const IComputerOpponent* opponent = IComputerOpponent::Instance.get();
    // Unlike the two-player path this starts from the rank-based value, not from the win streak; a
    // strength fixed by the room still overrides it.
    int strength = opponent != nullptr ? opponent->BotOpponentValue() : 0;
    const IGameManager* manager = IGameManager::Instance.get();
    const auto room = manager != nullptr ? manager->CurrentSelectedRoom() : std::nullopt;
    if (room && room->botIndex != -1) strength = room->botIndex;
    // Each of the three seats may be empty, and those that are filled share one strength.
    for (const Engine::Ref<AIPlayer>& bot : {backPlayer, leftPlayer, rightPlayer}) {
        if (!bot) continue;
        if (opponent != nullptr) opponent->SetStrength(*bot, strength);
        bot->SetAIMBot();
    }
}

// ---- Invented opponents ----

const PlayerLevelBotConfiguration* OfflineAIGameMode::ConfigurationFor(int xpLevel) const {
    // The first entry that holds the level wins, so the order of the list matters where ranges
    // overlap.
    for (const PlayerLevelBotConfiguration& c : playerLevelBotConfigurations)
        if (c.Holds(xpLevel)) return &c;
    if (playerLevelBotConfigurations.empty()) {
        Logger::LogError("OfflineAIGameMode: no opponent equipment is configured");
        return nullptr;
    }
    const auto distance = [xpLevel](const PlayerLevelBotConfiguration& c) {
        const auto level = static_cast<float>(xpLevel);
        // The distance is measured to the nearer end of the range. For level 7, a range of 1 to 5
        // is 2 away and a range of 10 to 20 is 3 away, so the first is used.
        return level < c.playerLevel.x ? c.playerLevel.x - level : level - c.playerLevel.y;
    };
    // The list is known not to be empty here, so the result can be dereferenced; on a tie the
    // earlier entry is taken.
    const auto nearest = std::min_element(
        playerLevelBotConfigurations.begin(), playerLevelBotConfigurations.end(),
        [&distance](const PlayerLevelBotConfiguration& a, const PlayerLevelBotConfiguration& b) { return distance(a) < distance(b); });
    Logger::LogError("OfflineAIGameMode: no opponent equipment for level " + std::to_string(xpLevel) +
                     "; the nearest level's is used");
    return &*nearest;
}

// The result points into botProfileDatas and is valid only until ApplySettings replaces that list.
// With 4 entries, strength 2 gives the third, while 6 and -1 both fall back to the fourth.
const BotProfileData* OfflineAIGameMode::StatisticsFor(int strength) const {
    if (botProfileDatas.empty()) {
        Logger::LogError("OfflineAIGameMode: no opponent statistics are configured");
        return nullptr;
    }
    if (strength >= 0 && static_cast<std::size_t>(strength) < botProfileDatas.size())
        return &botProfileDatas[static_cast<std::size_t>(strength)];
    Logger::LogError("OfflineAIGameMode: no opponent statistics for strength " + std::to_string(strength) +
                     "; the last entry is used");
    return &botProfileDatas.back();
}

void OfflineAIGameMode::OnFetchFakeOnlinePlayerData(int numberOfProfiles) {
    // The old opponents go first, so a second call replaces them instead of adding to them.
    onlineBotPlayerProfiles.clear();
    const DataManager* data = DataManager::Instance.get();
    const RevaroPlayerData local = data != nullptr ? data->revaroPlayerData : RevaroPlayerData{};
    const PlayerLevelBotConfiguration* equipment = ConfigurationFor(local.xpLevel);
    const IComputerOpponent* opponent = IComputerOpponent::Instance.get();
    // An empty list that lives as long as the method, so the reference below is valid even without
    // player data.
    const std::vector<ExperienceDetails> noLevels;
    const std::vector<ExperienceDetails>& levels = data != nullptr ? data->xpData.experienceDetails : noLevels;

    for (int n = 0; n < numberOfProfiles; ++n) {
        PlayerProfile profile;
        profile.userId = Utility::GetHexString(16);

        const int avatars = opponent != nullptr ? opponent->FakeAvatarCount() : 0;
        if (avatars > 0) {
            // The ids and name positions drawn with Range count from 0 and rely on its upper end
            // being excluded; the draws with RangeIntInclusive include theirs.
            const int id = random_->Range(0, avatars);
            const std::vector<std::string> names = opponent->FakeNames(id);
            profile.playerName = names.empty() ? std::string("Player") : names[static_cast<std::size_t>(random_->Range(0, static_cast<int>(names.size())))];
            profile.profileSprite = opponent->FakeAvatarSprite(id);
            // Kept with the profile so that a resumed match can look up the same face again.
            profile.fakeAvatarId = id;
        } else {
            Logger::LogError("OfflineAIGameMode: the invented-opponent table is empty");
            profile.playerName = "Player";
        }

        const int strength = opponent != nullptr ? opponent->BotOpponentValue() : 0;
        Logger::Log("index of bot : " + std::to_string(strength));
        const BotProfileData* statistics = StatisticsFor(strength);

        if (equipment != nullptr) {
            profile.strikerIndex = equipment->GetStrikerIndex(*random_);
            profile.strikerLevel = equipment->strikerLevel;
            profile.puckIndex = equipment->GetPuckIndex(LocalPuck(), *random_);
        } else {
            // Without equipment only the puck set is chosen. SeatFakeOnline still separates the
            // sets should the two turn out equal.
            profile.puckIndex = GetFirstUnequalNumber(LocalPuck());
        }

        if (const CosmeticsManager* cosmetics = CosmeticsManager::Instance.get(); cosmetics != nullptr && !cosmetics->unlockedFrames.empty()) {
            const int pick = random_->Range(0, static_cast<int>(cosmetics->unlockedFrames.size()));
            profile.frameId = cosmetics->unlockedFrames[static_cast<std::size_t>(pick)].frameId;
        }

        RevaroPlayerData record;
        if (statistics != nullptr) {
            // The figures build on one another: games limit wins, wins feed the best streak, and
            // that feeds the current one. They must be drawn in this order for the profile to
            // agree with itself.
            record.xpLevel = statistics->GetXPLevel(local.xpLevel, static_cast<int>(levels.size()), *random_);
            // A level that needs 500 points gives a draw from 0 to 499, so the bot is not shown
            // with a full bar. A level outside the table counts as needing 1, which leaves only 0.
            const int needed = static_cast<std::size_t>(record.xpLevel) < levels.size()
                                   ? levels[static_cast<std::size_t>(record.xpLevel)].experience
                                   : 1;
            record.currentxp = random_->RangeIntInclusive(0, std::max(0, needed - 1));
            record.totalGames = statistics->GetTotalMatchesPlayed(local.totalGames, *random_);
            record.totalWin = statistics->GetTotalMatchesWon(record.totalGames,
                                                             opponent != nullptr ? opponent->GameWinPercentage() : 0, *random_);
            record.bestWinStreak = statistics->GetBestWinStreak(record.totalWin, *random_);
            record.currentWinStreak = statistics->GetCurrentWinStreak(record.bestWinStreak, *random_);
        }
        profile.revaroPlayerData = record;
        onlineBotPlayerProfiles.push_back(std::move(profile));
    }
}

void OfflineAIGameMode::OnFetchFakeOnlinePlayerData(const std::vector<BotProfile>& profiles) {
    onlineBotPlayerProfiles.clear();
    const IComputerOpponent* opponent = IComputerOpponent::Instance.get();
    for (const BotProfile& saved : profiles) {
        PlayerProfile profile = saved.ToPlayerProfile();
        // The face is looked up again by the saved id; without a computer opponent the profile
        // keeps what the saved record gave it.
        if (opponent != nullptr) profile.profileSprite = opponent->FakeAvatarSprite(saved.fakeAvatarId);
        onlineBotPlayerProfiles.push_back(std::move(profile));
    }
}

// ---- Match end, rematch, leaving ----

void OfflineAIGameMode::EndGame(PlayerTeam* winnerTeam) {
    BaseGameMode::EndGame(winnerTeam);
    // Seen from the local side, so a win of the opponent stores false.
    isWin = myTeam == winnerTeam;
    // The game-over screen books the result, won or lost: a resume would replay a booked match.
    if (modeType == OfflineAIGameModeType::FAKE_ONLINE) ClearSavedMatch();
}

void OfflineAIGameMode::SetCameraInitialRotation() {
    // The view is turned to the first player of the local side, so it stays as it is until that
    // player is seated.
    if (!CameraManager::Instance || myTeam == nullptr || myTeam->players.empty() || myTeam->players[0] == nullptr) return;
    if (const PlayerSide* side = myTeam->players[0]->side) CameraManager::Instance->SetRotation(side->GetRotation());
}

void OfflineAIGameMode::ResetData() {
    currentPlayer = nullptr;
    myTeam = nullptr;
    teams.clear();
    players.clear();
    StopTimer();
}

bool OfflineAIGameMode::OffersRematch() const {
    // An online-looking match offers a rematch whatever the variant; an open computer match does
    // so only for the kinds listed below.
    if (modeType == OfflineAIGameModeType::FAKE_ONLINE) return true;
    const BaseVeriviGame* variant = BaseVeriviGame::Running();
    if (variant == nullptr) return false;
    switch (variant->veriviGame) {
        case VeriviGame::BLACK_AND_WHITE:
        case VeriviGame::CRICKET:
        case VeriviGame::FREE_STYLE: return true;
        default: return false;
    }
}

void OfflineAIGameMode::PlayAgain() {
    const BaseVeriviGame* variant = BaseVeriviGame::Running();
    // Asked before the teardown below, since the answer depends on the running variant and the
    // mode.
    const bool offered = OffersRematch();
    ++noOfGames;
    attemptType = AttemptType::PLAY_AGAIN;
    ResetGameMode();
    OnBackToHome();
    IGameManager* manager = IGameManager::Instance.get();
    // The old match is already cleared at this point, even if no new one is going to start.
    if (manager == nullptr || variant == nullptr || !offered) return;

    if (modeType == OfflineAIGameModeType::AI) {
        switch (variant->veriviGame) {
            // The current puck count is passed on so that the new match has the same rack.
            case VeriviGame::FREE_STYLE: manager->StartOfflineAIFreeStyleGame(manager->coinCount); break;
            // The plain launch plays black and white; a cricket match must restart as cricket.
            case VeriviGame::CRICKET: manager->StartOfflineAIGame(true); break;
            default: manager->StartOfflineAIGame(); break;
        }
        return;
    }

    DataManager* data = DataManager::Instance.get();
    const int coins = data != nullptr ? data->revaroPlayerData.coins : 0;
    const auto room = manager->CurrentSelectedRoom();
    // With 450 coins, a room that costs 500 and a first room that costs 400, the player only gets
    // the message. With 300 coins not even the first room is affordable, and the gift is booked
    // before the message appears.
    if (room && coins < room->entryCoins) {
        const RoomManager* rooms = RoomManager::Instance.get();
        const bool belowFirstRoom = rooms != nullptr && rooms->roomData && !rooms->roomData->rooms.empty() &&
                                    coins < rooms->roomData->rooms.front().entryCoins;
        Engine::Ref<OfflineAIGameMode> self(this);
        const auto home = [self] {
            // The button may be pressed much later, so the callback reaches the mode through a Ref
            // and checks it instead of relying on this object still being there.
            if (OfflineAIGameMode* mode = self.get()) mode->HomeFromGameOverView();
        };
        if (belowFirstRoom) {
            if (data != nullptr) data->AddReward(RewardData(RewardType::COINS, REMATCH_GIFT_COINS, 0, 0));
            manager->ShowMessageBox("Insufficient Coins!", "Click Ok to receive 400 coins!", home);
        } else {
            manager->ShowMessageBox("Oo Oh!", "Not Enough Coins to Rematch.", home);
        }
        return;
    }
    // The handle is kept so that HomeFromGameOverView can cancel the answer while it is pending.
    onlinePlayAgainCo = StartCoroutine(OnlinePlayAgain());
}

int OfflineAIGameMode::RematchChance() const {
    const IGameManager* manager = IGameManager::Instance.get();
    const auto room = manager != nullptr ? manager->CurrentSelectedRoom() : std::nullopt;
    // Zero means a sure refusal, as the roll in OnlinePlayAgain starts at 1. A room without an
    // entry is treated the same way.
    if (!room) return 0;
    for (const AIRematchPossibility& entry : rematchPossibility)
        if (entry.roomId == room->roomId) return entry.possibility;
    Logger::LogError("OfflineAIGameMode: no rematch chance for room " + std::to_string(room->roomId) + "; chance 0");
    return 0;
}

Engine::Routine OfflineAIGameMode::OnlinePlayAgain() {
    if (IGameOverResultPanel* panel = IGameOverResultPanel::Instance.get()) panel->ShowMessage(0, 0, kLetsPlayAgain);
    // The match can change during a wait, so the panel, the variant and the manager are fetched
    // again after each one and not carried across.
    co_await Engine::WaitForSeconds{static_cast<float>(random_->RangeIntInclusive(2, 4))};
    const int chance = RematchChance();
    Logger::Log("Pos : " + std::to_string(chance));
    BaseVeriviGame* variant = BaseVeriviGame::Running();
    const bool firstOfSeries = variant != nullptr && variant->numberOfMatchesPlayed <= 0;
    // A chance of 30 accepts the rolls 1 to 30, 0 accepts none and 100 accepts all. Only the first
    // rematch of a series can be accepted; after that the roll is not even drawn.
    if (firstOfSeries && chance >= random_->RangeIntInclusive(1, 100)) {
        if (IGameOverResultPanel* panel = IGameOverResultPanel::Instance.get()) {
            // The answer is yes and the launch follows after the delay, so the way back is closed
            // until then.
            panel->SetBackButtonInteractable(false);
            panel->ShowMessage(1, 0, kLetsPlayAgain);
        }
        co_await Engine::WaitForSeconds{REMATCH_ACCEPT_DELAY};
        // Raised before the launch: a count above 0 makes SetTurn keep the drawn index and makes
        // the next rematch request fail the firstOfSeries test.
        if (BaseVeriviGame* again = BaseVeriviGame::Running()) again->numberOfMatchesPlayed++;
        if (IGameManager* manager = IGameManager::Instance.get()) manager->StartOfflineAIGame(true);
        co_return;
    }
    if (IGameOverResultPanel* panel = IGameOverResultPanel::Instance.get()) {
        panel->SetExtraRewardButtonInteractable(true);
        panel->ShowMessage(1, 0, "Can't Play Right Now!");
    }
}

void OfflineAIGameMode::HomeFromGameOverView() {
    // Cancels a pending rematch, which could otherwise start a match after the player has left the
    // screen.
    if (onlinePlayAgainCo.IsRunning()) StopCoroutine(onlinePlayAgainCo);
    onlinePlayAgainCo = {};
    BaseGameMode::HomeFromGameOverView();
}

void OfflineAIGameMode::OnConnectionInterruption_Gameplay() {
    if (modeType != OfflineAIGameModeType::FAKE_ONLINE) return;
    // Saving comes first because it needs the current player and the running match; after the
    // reset CheckForNullData would fail and nothing would be stored.
    SaveCurrentGameProgress();
    StopAllCoroutines();
    ResetGameMode();
    if (IGameManager* manager = IGameManager::Instance.get()) {
        manager->Reset();
        manager->LoadUIScene();
    }
}

void OfflineAIGameMode::OnConnectionInterruption_UI() {
    if (modeType != OfflineAIGameModeType::FAKE_ONLINE) return;
    // No progress is stored on this path; the mode and the manager are only reset.
    ResetGameMode();
    if (IGameManager* manager = IGameManager::Instance.get()) manager->Reset();
}

// ---- The saved online-looking match ----

bool OfflineAIGameMode::CheckForNullData() const {
    // The result is true when everything a save needs is present, the reverse of what the name
    // suggests. Outside gameplay it is false.
    const IGameManager* manager = IGameManager::Instance.get();
    if (manager == nullptr || manager->gameState != GameState::GAMEPLAY) return false;
    const BaseVeriviGame* variant = BaseVeriviGame::Running();
    const BaseGameMode* mode = BaseGameMode::Running();
    return variant != nullptr && mode != nullptr && variant->baseGameMode != nullptr &&
           variant->shotInfo.player != nullptr && mode->currentPlayer.get() != nullptr;
}

void OfflineAIGameMode::ClearSavedMatch() {
    if (DataManager* data = DataManager::Instance.get()) {
        // The two texts describe one match, so they are cleared as a pair.
        data->BotGameData("");
        data->OfflineGameRejoinData("");
    }
}

void OfflineAIGameMode::SaveCurrentGameProgress() {
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr || !CheckForNullData()) return;
    BotGameData save;
    save.randomTurnIndex = randomTurnIndex;
    // Both the age check in IsOnlineBotRejoin and the turn time in GetRemainingTime are measured
    // from this moment.
    save.connectionInterruptionTime = Utility::GetCurrentSystemTickTime();
    for (const PlayerProfile& profile : onlineBotPlayerProfiles) save.onlineBotPlayerProfiles.push_back(BotProfile::From(profile));
    if (AimAssistManager::Instance) data->LastAimAssistCost(AimAssistManager::Instance->currentAimAssistCost);
    data->BotGameData(Utility::SerializeObject(save));
    // CheckForNullData has already confirmed a running variant, so the pointer is used without
    // another check.
    data->OfflineGameRejoinData(BaseVeriviGame::Running()->GetRejoinGameDataJson());
}

bool OfflineAIGameMode::IsOnlineBotRejoin() {
    DataManager* data = DataManager::Instance.get();
    if (data == nullptr) return false;
    const std::string saved = data->BotGameData();
    if (saved.empty()) return false;
    const auto read = Utility::DeserializeObject<BotGameData>(saved);
    if (!read) {
        Logger::LogError("OfflineAIGameMode: the saved bot match is not readable; it is dropped");
        ClearSavedMatch();
        return false;
    }
    botGameData = *read;
    // An unreadable snapshot becomes a default record here and does not stop the check;
    // StartRejoinGame later judges the stored text itself.
    rejoinGameData = Utility::DeserializeObject<RejoinGameData>(data->OfflineGameRejoinData()).value_or(RejoinGameData{});
    const std::int64_t d = Utility::GetCurrentSystemTickTime() - botGameData.connectionInterruptionTime;
    // A difference of 0 or less, as after the clock was set back, is turned down just like one
    // that reaches REJOIN_WINDOW.
    if (d >= 1 && d < REJOIN_WINDOW) return true;
    ClearSavedMatch();
    return false;
}

void OfflineAIGameMode::StartRejoinGame() {
    modeType = OfflineAIGameModeType::FAKE_ONLINE;
    // The saved opponent has to be in the list before the sides are built, or SeatFakeOnline would
    // invent a new one.
    OnFetchFakeOnlinePlayerData(botGameData.onlineBotPlayerProfiles);
    randomTurnIndex = botGameData.randomTurnIndex;
    IGameManager* manager = IGameManager::Instance.get();
    DataManager* data = DataManager::Instance.get();
    if (manager == nullptr || data == nullptr) return;
    // Makes the saved kind of match current first, because the variant asked for next is the
    // running one.
    manager->MakeComputerMatchCurrent(rejoinGameData.veriviGameType);
    BaseVeriviGame* variant = BaseVeriviGame::Running();
    const std::string text = data->OfflineGameRejoinData();
    std::optional<std::string> refusal;
    // The variant is tested first, since the validator in the last branch dereferences it.
    if (variant == nullptr) refusal = "no variant of that kind is in this build";
    else if (onlineBotPlayerProfiles.empty()) refusal = "it names no opponent";
    else refusal = SnapshotValidator(*variant).Refusal(text);
    // The snapshot is judged before it is applied, so a refused one never leaves a half-built
    // match; the player is taken back to the menu scene instead.
    if (refusal) {
        Logger::LogError("OfflineAIGameMode: the saved bot match is refused (" + *refusal + "); it is dropped");
        ClearSavedMatch();
        ResetGameMode();
        manager->Reset();
        manager->LoadUIScene();
        return;
    }
    // Restores the place in the series before the match is rebuilt, so colour choice and rematch
    // offer go on from the saved count.
    variant->numberOfMatchesPlayed = rejoinGameData.numberOfGamesPlayed;
    variant->SetRejoinGameData(text);
}

void OfflineAIGameMode::OnAppQuit() {
    const IGameManager* manager = IGameManager::Instance.get();
    if (manager != nullptr && manager->IsFakeOnlineGame()) SaveCurrentGameProgress();
}

void OfflineAIGameMode::OnAppPause(bool state) {
    if (!IsPauseTimeAllowed() || modeType != OfflineAIGameModeType::FAKE_ONLINE) return;
    const IGameManager* manager = IGameManager::Instance.get();
    // Saves on leaving and on returning. The save made on leaving lets the match be resumed if the
    // app is closed in the background.
    if (manager != nullptr && manager->IsFakeOnlineGame()) SaveCurrentGameProgress();
    const Engine::DateTime now = DeviceClock::Current().LocalNow();
    if (state) {
        pauseDateTime = now;
        return;
    }
    const auto seconds = (now.Ticks() - pauseDateTime.Ticks()) / Engine::TimeSpan::TicksPerSecond;
    // The share of a turn spent away, kept between 0 and 1: with a turn of 30 seconds, 15 seconds
    // away give 0.5. A turn time of zero is caught before the division.
    const float part = TOTAL_TURN_TIME == 0.0f ? 0.0f : std::clamp(static_cast<float>(seconds) / TOTAL_TURN_TIME, 0.0f, 1.0f);
    // A clock that went backwards or an absence of more than two full turns ends the match. With
    // 30-second turns, 60 seconds still continue and 61 do not. The save made above is cleared, so
    // that match cannot be resumed.
    if (seconds < 0 || static_cast<float>(seconds) > 2.0f * TOTAL_TURN_TIME) {
        Logger::Log("Came for Quit");
        ClearSavedMatch();
        if (BaseGameMode* running = BaseGameMode::Running()) running->HomeFromGamePauseView();
        ResetData();
        return;
    }
    if (frontPlayer && frontPlayer->isMyTurn) {
        i = std::min(i + part, 1.0f);
        return;
    }
    // After a long enough absence on the bot's turn, its waiting routines are stopped and it
    // shoots; after a shorter one they are left to carry on.
    if (backPlayer && currentPlayer.get() == backPlayer.get() && seconds >= BOT_FORCED_SHOT_AWAY)
        backPlayer->StopAllCoAndPlayShot(1.0f);
}

void OfflineAIGameMode::RejoinGame(const RejoinGameData& data) {
    // The shot counters start again from zero, so accuracy covers only the shots after the resume.
    currentGameStats = std::make_unique<GameStats>();
    const DataManager* store = DataManager::Instance.get();
    Logger::Log(store != nullptr && store->IsAimAssistOn() ? "it is onnnnnn" : "it is Offfff");
    // Puts back the cost stored by SaveCurrentGameProgress, in place of the plain reset a new
    // match gets.
    if (AimAssistManager::Instance && store != nullptr) AimAssistManager::Instance->ResetAimAssistCost(store->LastAimAssistCost());
    BaseGameMode::RejoinGame(data);
}

TurnData OfflineAIGameMode::GetCurrentTurnData() {
    TurnData turn;
    // Without a current player the id keeps its default value.
    if (BasePlayer* player = currentPlayer.get()) turn.currentPlayerTurnId = player->GetPlayerID();
    turn.currentPlayerTurnEndTime = GetRemainingTime();
    return turn;
}

BasePlayer* OfflineAIGameMode::GetPlayer(int id) {
    if (id == 0) return frontPlayer.get();
    // Any id other than 0 gives the back seat, so an unknown id is not reported.
    return backPlayer.get();
}

float OfflineAIGameMode::GetRemainingTime(float currentTime) {
    const auto away = static_cast<float>(Utility::GetCurrentSystemTickTime() - botGameData.connectionInterruptionTime);
    // With 20 left and 8 away the result is 12; with 25 away it is 0. A clock set back makes the
    // absence negative, and the upper limit then keeps the result at 20. The inner max keeps that
    // limit from falling below 0, which std::clamp requires.
    const float left = std::clamp(currentTime - away, 0.0f, std::max(0.0f, currentTime));
    Logger::Log("Time : " + std::to_string(currentTime) + " Sent Time : " + std::to_string(left));
    return left;
}

}  // namespace Kovra::Verivi
