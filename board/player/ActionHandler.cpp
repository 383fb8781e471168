/*
 * Keeps one input action current for a player. Init hands the handler to each listed action before
 * entering the idle one, and later switches go through ActivateAction, which closes the old action
 * before opening the new.
 */
#include "board/player/ActionHandler.h"

#include "engine/object/Instantiate.h"

#include "board/player/BasePlayer.h"

namespace Kovra::Verivi {

void ActionHandler::Init(BasePlayer* owner) {
    player = Engine::Ref<BasePlayer>(owner);
    for (const Engine::Ref<BaseAction>& action : actions) {
        if (action) action->Init(this);
    }
    ActivateAction(nullAction.get());
}

void ActionHandler::ActivateAction(BaseAction* action) {
    if (action == nullptr || action == currentAction.get()) return;
    if (currentAction) currentAction->Deactivate();
    // Set before Activate, so an action that asks for another switch while activating is already
    // the current one and gets deactivated properly.
    currentAction = Engine::Ref<BaseAction>(action);
    action->Activate();
}

void ActionHandler::RemapReferences(const Engine::CloneContext& ctx) {
    for (auto& action : actions) ctx.Remap(action);
    ctx.Remap(nullAction);
    ctx.Remap(strikerAimAction);
    ctx.Remap(strikerPowerAction);
    ctx.Remap(currentAction);
    ctx.Remap(player);
}

}  // namespace Kovra::Verivi
