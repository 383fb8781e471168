#pragma once

#include <vector>

#include "core/GameMode.h"

namespace Kovra::Verivi {

class BasePlayer;
class PlayerTeam;
class Striker;

// What the board and the players ask of the running game mode: the turn timer, whose turn it is
// and the match's seats. The game modes implement it; the board reaches the running one through
// IMatchHost.
class IMatchMode {
public:
    virtual ~IMatchMode() = default;

    virtual GameMode GameModeType() const = 0;
    // The player whose turn it is; null between matches.
    virtual BasePlayer* CurrentPlayer() const = 0;
    // The side of the person holding this phone.
    virtual PlayerTeam* MyTeam() const = 0;
    // Every player in seat order, and each one's striker by the same position.
    virtual const std::vector<BasePlayer*>& Players() const = 0;
    virtual const std::vector<Striker*>& PlayerStrikers() const = 0;
    // May the person holding this phone act now.
    virtual bool IsMyTurn() const = 0;

    // The turn timer: started for `team`'s turn (`time` seconds already spent), resumed with
    // `timeLeft` seconds, stopped when a shot is released (true when the shot may go ahead).
    virtual void StartTimer(float time, PlayerTeam* team) = 0;
    virtual void ResumeTimer(float timeLeft, PlayerTeam* team) = 0;
    virtual bool StopTimer() = 0;
};

}  // namespace Kovra::Verivi
