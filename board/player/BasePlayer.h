#pragma once

#include "board/player/ActionHandler.h"
#include "core/PlayerType.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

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
    Engine::Ref<ActionHandler> actionHandler;

    // Hook the striker's ring feedback to the player's input and release it again; the striker
    // calls them when it is shown and hidden. A player whose input feeds no ring adds nothing.
    virtual void RegisterStrikerActions() {}
    virtual void DeregisterStrikerActions() {}
};

}  // namespace Kovra::Verivi
