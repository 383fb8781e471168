#pragma once

#include <vector>

#include "core/GameMode.h"

namespace Kovra::Verivi {

class BasePlayer;

// What the board asks of the game mode in play.
class BaseGameMode {
public:
    virtual ~BaseGameMode() = default;
    GameMode gameMode = GameMode::NONE;
    std::vector<BasePlayer*> players;  // seat order
    BasePlayer* currentPlayer = nullptr;
    // May the person holding this phone act now.
    virtual bool IsMyTurn() const = 0;
};

}  // namespace Kovra::Verivi
