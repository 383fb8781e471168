#include "board/player/ActionHandler.h"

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
    currentAction = Engine::Ref<BaseAction>(action);
    action->Activate();
}

}  // namespace Kovra::Verivi
