#pragma once

#include <vector>

#include "core/GameMode.h"

namespace Kovra::Verivi {

class BasePlayer;
class PlayerTeam;

// What the board asks of the game mode in play.
class BaseGameMode {
public:
    virtual ~BaseGameMode() = default;
    GameMode gameMode = GameMode::NONE;
    std::vector<BasePlayer*> players;  // seat order
    BasePlayer* currentPlayer = nullptr;
    PlayerTeam* myTeam = nullptr;  // the side of the person holding this phone
    // May the person holding this phone act now.
    virtual bool IsMyTurn() const = 0;
};

}  // namespace Kovra::Verivi
