/*
 * Passes presses and releases on the disc to the owner's strikerAimAction, and drops them while
 * isInteractable is false or a link from striker to action is empty. StrikerAimAction sets the
 * flag in Activate and clears it in Deactivate.
 */
#include "board/player/StrikerButton.h"

#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "engine/object/Instantiate.h"

namespace Kovra::Verivi {

namespace {

StrikerAimAction* AimActionOf(const Engine::Ref<Striker>& striker) {
    if (!striker || !striker->owner || !striker->owner->actionHandler) return nullptr;
    return striker->owner->actionHandler->strikerAimAction.get();
}

}  // namespace

// Without this a copied button would keep driving the disc it was copied from.
void StrikerButton::RemapReferences(const Engine::CloneContext& ctx) { ctx.Remap(myStriker); }

void StrikerButton::OnPointerDown(Engine::PointerEventData&) {
    if (!isInteractable) return;
    if (StrikerAimAction* action = AimActionOf(myStriker)) action->InputManager_onPointerDown();
}

void StrikerButton::OnPointerUp(Engine::PointerEventData&) {
    if (!isInteractable) return;
    if (StrikerAimAction* action = AimActionOf(myStriker)) action->InputManager_onPointerUp();
}

}  // namespace Kovra::Verivi
