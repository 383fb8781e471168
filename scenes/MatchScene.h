#pragma once

namespace Scenes {

// The "Gameplay_2D" scene of every match: the shared objects (made once per run), the match
// services, the match screen, the board, and the player manager with its templates. The launch
// that loaded the scene then starts its game mode, which makes the players.
void BuildMatchScene();

}  // namespace Scenes
