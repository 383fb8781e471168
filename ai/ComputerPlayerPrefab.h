#pragma once

namespace Kovra::Verivi {
class PlayerManager;
}

namespace Prefabs {

// Gives the match scene's player manager its computer player ("AIPlayer"): the player shell with
// the shot search, behaviour, chat and aim selector, and an action handler with the idle action,
// the bot's aim action (its first action) and its power action; values from the authored assets
// (ai/bot.json, ai/aimbot.json). Kept under the manager's inactive template holder. Without the
// authored values (logged) the template is left out and no bot can be seated.
void AddComputerPlayerTemplate(Kovra::Verivi::PlayerManager& players);

}  // namespace Prefabs
