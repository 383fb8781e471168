#pragma once

#include <vector>

#include "board/player/ActionHandler.h"
#include "board/player/BaseAction.h"
#include "board/player/NullAction.h"
#include "board/player/StrikerAimAction.h"
#include "board/player/StrikerPowerAction.h"
#include "engine/object/GameObject.h"

namespace Kovra::Verivi {

// A player as the player manager keeps it: the shell with its action handler and the idle, aim and
// power actions, the handler starting idle and every action pointing back at it. The computer's
// player brings its own aim and power actions.
template <class Player, class Aim = StrikerAimAction, class Power = StrikerPowerAction>
Player* AddPlayerWithActions(Engine::GameObject& go) {
    auto* player = go.AddComponent<Player>();
    auto* handler = go.AddComponent<ActionHandler>();
    auto* idle = go.AddComponent<NullAction>();
    auto* aim = go.AddComponent<Aim>();
    auto* power = go.AddComponent<Power>();
    handler->nullAction = idle;
    handler->strikerAimAction = aim;
    handler->strikerPowerAction = power;
    handler->currentAction = idle;
    handler->player = player;
    handler->actions = {idle, aim, power};
    for (BaseAction* a : std::vector<BaseAction*>{idle, aim, power}) a->actionHandler = handler;
    player->actionHandler = handler;
    return player;
}

}  // namespace Kovra::Verivi
