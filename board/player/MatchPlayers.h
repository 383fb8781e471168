#pragma once

namespace Kovra::Verivi {
class PlayerManager;
}

namespace Prefabs {

// What a match reads of the run's shared services, made when no earlier scene made them: the sound
// table ("SoundManager") and the authored striker catalogue ("StrikerAndPucksManager",
// inventory/strikers.json).
void CreateMatchServices();

// The match scene's player manager with its templates, kept under an inactive holder: the
// person's player ("OfflinePlayer": the player shell with its action handler and the idle, aim and
// power actions) and the striker. Made its Instance.
Kovra::Verivi::PlayerManager* CreateMatchPlayers();

}  // namespace Prefabs
