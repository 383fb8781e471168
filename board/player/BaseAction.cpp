#include "board/player/BaseAction.h"

#include "board/player/ActionHandler.h"

namespace Kovra::Verivi {

void BaseAction::Init(ActionHandler* handler) { actionHandler = Engine::Ref<ActionHandler>(handler); }

bool BaseAction::CanActive() { return false; }

void BaseAction::Activate() {
    isActive = true;
    setEnabled(true);
}

void BaseAction::Deactivate() {
    isActive = false;
    setEnabled(false);
}

}  // namespace Kovra::Verivi
