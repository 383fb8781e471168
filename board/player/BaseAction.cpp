/*
 * Keeps an action's isActive flag and its component's enabled state in step; CanActive answers no
 * unless overridden, and cloning redirects the handler reference to the copy.
 */
#include "board/player/BaseAction.h"

#include "engine/object/Instantiate.h"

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

void BaseAction::RemapReferences(const Engine::CloneContext& ctx) { ctx.Remap(actionHandler); }

}  // namespace Kovra::Verivi
