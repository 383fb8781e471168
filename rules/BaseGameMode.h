#pragma once

#include <vector>

#include "core/GameMode.h"

namespace Kovra::Verivi {

class BasePlayer;
class PlayerTeam;
class Striker;

// What the board asks of the game mode in play.
class BaseGameMode {
public:
    virtual ~BaseGameMode() = default;
    GameMode gameMode = GameMode::NONE;
    std::vector<BasePlayer*> players;  // seat order
    BasePlayer* currentPlayer = nullptr;
    PlayerTeam* myTeam = nullptr;  // the side of the person holding this phone
    // Strikers by player position.
    std::vector<Striker*> playerStrikers;
    // May the person holding this phone act now.
    virtual bool IsMyTurn() const = 0;

    // The turn timer: starts from the spent part `time` for the side, resumes with `iTime` seconds
    // left, stops (true whenever it is asked), and gives the running turn extra seconds.
    virtual void StartTimer(float time, PlayerTeam* team) {
        (void)time;
        (void)team;
    }
    virtual void ResumeTimer(float iTime, PlayerTeam* team) {
        (void)iTime;
        (void)team;
    }
    virtual bool StopTimer() { return true; }
    virtual void AddTime(float sec) { (void)sec; }

    // What the start-up chain and the connection watch ask of the mode in play: forget the match
    // when the menus start again, and hear of a lost connection in the match or the menu scene.
    virtual void ResetData() {}
    virtual void OnConnectionInterruption_Gameplay() {}
    virtual void OnConnectionInterruption_UI() {}
};

}  // namespace Kovra::Verivi
