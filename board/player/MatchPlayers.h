#pragma once

namespace Kovra::Verivi {
class PlayerManager;
}

namespace Prefabs {

// The turn length of the built-in standard striker (its time-of-shot stat is the lowest, 1).
inline constexpr float kStandardTurnTime = 20.0f;

// What a match reads of the run's shared services, made when no earlier scene made them: the sound
// table ("SoundManager") and the striker catalogue ("StrikerAndPucksManager"). Until the shop's
// tables arrive, the catalogue holds one standard striker whose only stat is its time of shot,
// mapped onto 20 to 30 s turns; its power and aim length keep the board's defaults.
void CreateMatchServices();

// The match scene's player manager with its templates, kept under an inactive holder: the
// person's player ("OfflinePlayer": the player shell with its action handler and the idle, aim and
// power actions) and the striker. Made its Instance.
Kovra::Verivi::PlayerManager* CreateMatchPlayers();

}  // namespace Prefabs
