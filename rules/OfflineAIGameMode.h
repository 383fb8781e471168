#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/PlayerProfile.h"
#include "engine/math/Random.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "rules/BaseGameMode.h"
#include "rules/BotGameData.h"
#include "rules/OfflineAIModeSettings.h"

namespace Kovra::Verivi {

class AIPlayer;
class AIProfiles;
class FakeAvatarSO;
class OfflinePlayer;

// The two kinds of a match against the computer: a plain one, or the computer standing in for an
// online opponent.
enum class OfflineAIGameModeType { AI = 0, FAKE_ONLINE = 1 };

// The mode of every match against the computer. The person sits at the front as seat 0, the
// computer at the back as seat 1. A plain match names the computer "AI" and draws its behaviour
// from the chosen difficulty. An online-looking match presents it as a player with an invented
// profile, matches its strength to the player's streak and room, may accept one rematch a series,
// and keeps the running match on the phone whenever the application leaves the foreground, so
// that a start within half a minute picks it up again.
class OfflineAIGameMode : public BaseGameMode {
public:
    // Seconds of boot time within which a saved online-looking match is resumed.
    static constexpr std::int64_t REJOIN_WINDOW = 30;
    static constexpr int REMATCH_GIFT_COINS = 400;
    static constexpr float REMATCH_ACCEPT_DELAY = 3.0f;
    // Seconds away on the computer's turn after which it stops aiming and shoots.
    static constexpr int BOT_FORCED_SHOT_AWAY = 4;

    OfflineAIGameMode() { gameMode = GameMode::OFFLINE_AI; }

    OfflineAIGameModeType modeType = OfflineAIGameModeType::AI;
    // The difficulty of a plain match: easy 0, medium 1, hard 2.
    int behaviourProfileMode = 0;
    Engine::Ref<OfflinePlayer> frontPlayer;  // seat 0, the person
    Engine::Ref<AIPlayer> backPlayer;        // seat 1, the computer
    // Never filled: no four-player match against the computer is built.
    Engine::Ref<AIPlayer> leftPlayer;
    Engine::Ref<AIPlayer> rightPlayer;
    // A plain match with the computer in the person's seat as well (no frontPlayer then): the
    // computer playing itself, as a soak of its play runs it.
    bool isComputerAtFront = false;
    // The computer opponent's tables, which the run's assembly loads: the behaviour profiles by
    // kind of match, difficulty and strength, and the invented opponents' faces and names.
    std::shared_ptr<AIProfiles> aiProfiles;
    std::shared_ptr<FakeAvatarSO> fakeAvatarSO;
    // The online-looking match's authored tables.
    std::vector<PlayerLevelBotConfiguration> playerLevelBotConfigurations;
    std::vector<AIRematchPossibility> rematchPossibility;
    std::vector<BotProfileData> botProfileDatas;

    PlayerProfile offlinePlayerProfile;
    // The invented opponents; entry 0 is the opponent of a one-against-one match.
    std::vector<PlayerProfile> onlineBotPlayerProfiles;
    // 0 or 1, drawn for an online-looking series and kept in its save.
    int randomTurnIndex = 0;
    Engine::RoutineHandle onlinePlayAgainCo;
    BotGameData botGameData;
    RejoinGameData rejoinGameData;
    bool isMyFirstTurn = false;
    bool isWin = false;

    // Reading it clears it.
    bool IsMyFirstTurn() {
        const bool first = isMyFirstTurn;
        isMyFirstTurn = false;
        return first;
    }
    void ApplySettings(const OfflineAIModeSettings& settings);
    void SetRandomSource(Engine::RandomSource& source) { random_ = &source; }

    void SetForFakeOnlineMode() { modeType = OfflineAIGameModeType::FAKE_ONLINE; }
    void SetAIBehaviourDifficultyProfileForOfflineComputerAI(int difficulty) {
        behaviourProfileMode = difficulty;
        modeType = OfflineAIGameModeType::AI;
    }
    void OnFetchFakeOnlinePlayerData(int numberOfProfiles);
    // The saved opponents again, each with its picture from the invented-opponent table.
    void OnFetchFakeOnlinePlayerData(const std::vector<BotProfile>& profiles);
    // Each bot's behaviour profile of the difficulty, then its search and aim set from it.
    void SelectAIBehaviour(int behaviourProfile);
    // The online-looking bot's strength from the player's streak and room, or the room's own.
    void SetAIBehaviourForOnlineGameplay();
    void SetAIBehaviourForOnlineGameplay(int botIndex);
    void SetAIBehaviourForOnline2v2Gameplay();
    CoinType GetMyCoinType() const;
    CoinType GetBotCoinType() const { return GetMyCoinType() == CoinType::A ? CoinType::B : CoinType::A; }
    static int GetCoinIndex(CoinType type) { return type == CoinType::A ? 1 : 0; }
    static int GetFirstUnequalNumber(int number) { return number == 0 ? 1 : 0; }
    static Engine::Routine WaitAndCall(float wait, std::function<void()> afterWait);
    // Draws who opens a new online-looking series; kept for the save.
    void SetTurn();
    PlayerProfile GetMyPlayerProfileData() const;

    // The saved online-looking match.
    void SaveCurrentGameProgress();
    bool IsOnlineBotRejoin();
    void StartRejoinGame();

    void StartGame() override;
    void EndGame(PlayerTeam* winnerTeam) override;
    void SetCameraInitialRotation() override;
    void ResetData() override;
    void PlayAgain() override;
    // A plain match restarts only the variants its launches start; an online-looking one always asks.
    bool OffersRematch() const override;
    void HomeFromGameOverView() override;
    void OnConnectionInterruption_Gameplay() override;
    void OnConnectionInterruption_UI() override;
    void OnAppQuit() override;
    void OnAppPause(bool state) override;
    void RejoinGame(const RejoinGameData& data) override;
    void GeneratePlayers(const std::vector<TeamData>& teamDatas) override;
    TurnData GetCurrentTurnData() override;
    BasePlayer* GetPlayer(int id) override;
    using BaseGameMode::GetRemainingTime;
    float GetRemainingTime(float currentTime) override;

protected:
    void GeneratePlayers();
    void GeneratePlayers1V1();
    void GeneratePlayers1V1ForFakeOnline(const std::vector<TeamData>* teamDatas);
    void GeneratePlayers1V1ForFakeOnlineForCricket(const std::vector<TeamData>* teamDatas);

private:
    void ResetGameMode();
    // The person's side and the computer's, added to `teams` without colours.
    std::pair<PlayerTeam*, PlayerTeam*> NewSides();
    bool CheckForNullData() const;
    void ClearSavedMatch();
    // The equipment for the local level, else the nearest level's (logged).
    const PlayerLevelBotConfiguration* ConfigurationFor(int xpLevel) const;
    // The statistics of a strength, else the last entry's (logged).
    const BotProfileData* StatisticsFor(int strength) const;
    int RematchChance() const;
    Engine::Routine OnlinePlayAgain();
    // Seats the two fake-online players and their sides from the sides' coin types.
    void SeatFakeOnline(PlayerTeam* mine, PlayerTeam* theirs, const std::vector<TeamData>* teamDatas, bool fromPucks);

    Engine::RandomSource* random_ = &Engine::Random::Gameplay();
};

}  // namespace Kovra::Verivi
