/*
 * Releases the bot's shot in the same call that activates the action. The isActive flag pairs
 * activation with deactivation, so a repeated call of either does nothing and the striker is hit
 * once per activation.
 */
#include "ai/AIStrikerPowerAction.h"

#include "board/player/ActionHandler.h"
#include "board/player/BasePlayer.h"
#include "board/player/Striker.h"
#include "board/player/Trajectory.h"

namespace Kovra::Verivi {

namespace {

// Null when the handler, its player or that player's striker is absent; callers then leave the
// line alone.
Trajectory* LineOf(const BaseAction& action) {
    BasePlayer* player = action.actionHandler ? action.actionHandler->player.get() : nullptr;
    return player != nullptr && player->striker != nullptr ? player->striker->trajectory.get() : nullptr;
}

}  // namespace

void AIStrikerPowerAction::Activate() {
    if (isActive) return;
    isActive = true;
    setEnabled(true);
    // Both flags are cleared before OnHit, so the new hit does not start with the last shot's
    // results.
    isHited = false;
    isAllCoinStop = false;
    if (Trajectory* line = LineOf(*this)) line->Show(false);
    OnHit();
}

void AIStrikerPowerAction::Deactivate() {
    if (!isActive) return;
    isActive = false;
    setEnabled(false);
    if (Trajectory* line = LineOf(*this)) line->Hide();
}

}  // namespace Kovra::Verivi
