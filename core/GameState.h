#pragma once

namespace Kovra::Verivi {

// What the application is doing: in the menus, in a match, or looking for an opponent.
enum class GameState { NONE = 0, GAMEPLAY = 1, MATCHMAKING = 2 };

}  // namespace Kovra::Verivi
