#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/match/IMatchMode.h"
#include "core/GameMode.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineCore.h"
#include "engine/time/DateTime.h"
#include "rules/GameStats.h"
#include "rules/RejoinGameData.h"

namespace Kovra::Verivi {

class BasePlayer;
class BaseVeriviGame;
class PlayerTeam;
class Striker;

enum class AttemptType { NEW = 0, PLAY_AGAIN = 1, NONE = 2 };
enum class InningsType { FIRST = 0, SECOND = 1, NONE = 2 };

// The common base of the game modes: it builds the match around the rules (the sides and their
// players), starts the match and its rule variant, chooses who opens, runs the turn timer, answers
// the variants' questions about players and sides, swaps the sides for the second cricket innings
// and ends the match with the winner display and the game-over screen. Turns after the first are
// handed on by the rule base through the players; the mode only supplies the next player.
//
// A mode is a component so that it can hear the application's pause and quit and hold its
// subscription to the server-disconnect event only while it is enabled; the game manager keeps one
// of each for the whole run.
class BaseGameMode : public Engine::Component, public IMatchMode {
public:
    static constexpr float DEFAULT_TURN_TIME = 25.0f;
    static constexpr float WARNING_TIME = 10.0f;
    static constexpr float VIBRATION_TIME = 5.0f;
    static constexpr int VIBRATION_MS = 50;
    static constexpr float COLOUR_DISPLAY_DELAY = 1.0f;
    static constexpr float COLOUR_DISPLAY_TIME = 3.0f;
    static constexpr float RESUME_DELAY = 0.25f;
    static constexpr float WINNER_DISPLAY_DELAY = 1.5f;
    static constexpr float GAME_OVER_DELAY = 4.0f;

    BaseGameMode() = default;
    BaseGameMode(const BaseGameMode&) = delete;
    BaseGameMode& operator=(const BaseGameMode&) = delete;
    ~BaseGameMode() override;

    GameMode gameMode = GameMode::NONE;  // set with the mode object, never written at run time
    std::vector<PlayerTeam*> teams;  // side 0 first; owned by this mode (see NewTeam)
    std::vector<BasePlayer*> players;  // seat order; a player's index is its position here
    std::vector<Striker*> playerStrikers;  // by player position
    PlayerTeam* myTeam = nullptr;  // the side of the person holding this phone
    Engine::Ref<BasePlayer> currentPlayer;
    int currentPlayerIndex = 0;
    bool isViewControlByMe = false;
    BaseVeriviGame* veriviGame = nullptr;
    AttemptType attemptType = AttemptType::NEW;
    InningsType inningsType = InningsType::FIRST;
    std::string matchId;
    int noOfGames = 0;  // its parity picks the colours
    std::unique_ptr<GameStats> currentGameStats;
    float gameStartTime = 0.0f;  // real time since launch, seconds
    float TOTAL_TURN_TIME = DEFAULT_TURN_TIME;
    float i = 0.0f;  // part of the running turn already spent, 0 to 1
    bool isTimerPaused = false;
    Engine::RoutineHandle timerCo;  // the running turn timer; empty when none runs
    PlayerTeam* myTeamView = nullptr;  // the side whose turn the timer measures
    Engine::DateTime pauseDateTime;  // local time of the last move to the background

    // Virtual operations, in the order the modes replace them.
    virtual void OnAppQuit() {}
    // Credits the time spent in the background to the running turn in online-looking matches.
    virtual void OnAppPause(bool state);
    virtual float GetRemainingTime(float currentTime) { return currentTime; }
    virtual void RejoinGame(const RejoinGameData& rejoinGameData);
    virtual void StartGame();
    virtual void EndGame(PlayerTeam* winnerTeam);
    virtual void OnConnectionInterruption_Gameplay() {}
    virtual void OnConnectionInterruption_UI() {}
    virtual void GeneratePlayers(const std::vector<TeamData>& teamDatas) { (void)teamDatas; }
    virtual TurnData GetCurrentTurnData() { return {}; }
    // The player with that id; none in a mode without ids.
    virtual BasePlayer* GetPlayer(int id) {
        (void)id;
        return nullptr;
    }
    virtual void SetCameraInitialRotation() {}
    virtual void ResetData();
    virtual void ShowTurnChangeAnimation() {}
    virtual void PlayAgain();
    // Whether PlayAgain starts another match of this kind; the game-over screen offers it only then.
    virtual bool OffersRematch() const { return true; }
    virtual void StartSecondInnings();
    virtual void HomeFromGamePauseView();
    virtual void HomeFromGameOverView();
    virtual void ControlView() {}

    // IMatchMode
    GameMode GameModeType() const override { return gameMode; }
    BasePlayer* CurrentPlayer() const override;
    PlayerTeam* MyTeam() const override { return myTeam; }
    const std::vector<BasePlayer*>& Players() const override { return players; }
    const std::vector<Striker*>& PlayerStrikers() const override { return playerStrikers; }

    // The running mode and variant as the rules know them; null when none is in play.
    static BaseGameMode* Running();

    // `teams[currentPlayerIndex mod 2]`, or null when there are fewer sides.
    PlayerTeam* GetCurrentPlayerTeam() const;
    // The current player's position inside its side (seats alternate between the sides).
    int GetPlayerTeamIndex() const { return currentPlayerIndex > 1 ? 1 : 0; }
    // -1 for a side of another match.
    int GetTeamIndex(const PlayerTeam* team) const;
    // The side after the given one, wrapping around; null when the mode has no sides.
    PlayerTeam* GetOpponentTeam(const PlayerTeam* team) const;
    BasePlayer* GetOpponentPlayer() const;
    // Moves `currentPlayerIndex` to the seat after the current player and returns that player.
    BasePlayer* GetNextPlayer();
    void SetCurrentPlayer(BasePlayer* player);
    // May the person holding this phone act now.
    bool IsMyTurn() const override;
    // Opens the first turn of a match, after the colour display.
    void StartCurrentPlayerTurn();
    // The side swap of the second innings.
    void SwitchTeams();
    // The menu scene has loaded: the match is over for this mode.
    void OnBackToHome();

    // The turn timer.
    void StartTimer(float time, PlayerTeam* team) override;
    // `iTime`: seconds left.
    void ResumeTimer(float iTime, PlayerTeam* team) override;
    // Always true; a running timer is stopped and its turn counts as spent.
    bool StopTimer() override;
    // Gives the running turn `sec` extra seconds.
    void AddTime(float sec);
    void PauseTurn(bool state);
    // The moment the running turn runs out, on the server clock.
    Engine::DateTime GetRemainingTime();
    // Seconds from now on the server clock to `endDate`, kept between 0 and the turn length.
    float GetRemainingTime(Engine::DateTime endDate);
    bool IsPauseTimeAllowed() const;
    void OnTimeOver();
    // Seconds left of the running turn.
    float RemainingSeconds() const { return (1.0f - i) * TOTAL_TURN_TIME; }
    // False once the shot is released (or the turn ran out) until the next turn's timer starts.
    bool IsTimerRunning() const { return timerCo.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override { OnAppPause(paused); }
    void OnApplicationQuit() override { OnAppQuit(); }

    // A new side owned by this mode. Sides of the last match stay alive until the next match
    // builds its own, since the old match's players may still point at them while the scene unloads.
    PlayerTeam* NewTeam();
    // The two sides of a one-versus-one match, added to `teams`, with their colours: the first
    // side plays white on even game counts, swapped in a second innings.
    std::pair<PlayerTeam*, PlayerTeam*> NewColouredSides();
    // Forgets the sides of the last match; called when a new match builds its sides.
    void ReleaseTeams();

    // Which seat opens a match.
    int GetRandomPlayerForFirstTurn() const;
    Engine::Routine FirstTurn();
    // Waits, shows the local side its colour in online-looking and computer matches, waits again
    // and runs `onComplete`.
    Engine::Routine ShowCoinType(std::function<void()> onComplete);
    Engine::Routine ResumeTurn(Engine::Ref<BasePlayer> player, float timeLeft);
    Engine::Routine GameOver(PlayerTeam* winnerTeam);
    Engine::Routine TurnTimer();
    Engine::Routine WaitForPlayerThenTimeOver();
    // One vibration per new whole second in the last seconds of the local player's turn; returns
    // the last vibrated second.
    int Vibrate(int lastTime, float currentTime) const;
    void ShowTimeWarningPanel(float currentTime) const;

private:
    void OnDisconnectFromServer();
    std::vector<std::unique_ptr<PlayerTeam>> ownedTeams_;
};

}  // namespace Kovra::Verivi
