#pragma once

#include "core/PlayerType.h"
#include "engine/object/Component.h"

namespace Kovra::Verivi {

class PlayerSide;
class PlayerTeam;
class Striker;

// What the board reads of a player of the match.
class BasePlayer : public Engine::Component {
public:
    int index = 0;
    PlayerType type = PlayerType::NONE;
    PlayerSide* side = nullptr;
    Striker* striker = nullptr;
    PlayerTeam* team = nullptr;
    bool isMyTurn = false;
};

}  // namespace Kovra::Verivi
