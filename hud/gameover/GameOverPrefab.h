#pragma once

namespace Engine {
class Transform;
}

namespace Kovra::Verivi {
class GameOverScreenView;
}

namespace Prefabs {

// The end of a match on the match screen's canvas: the winner banner ("GameComplete", hidden) and
// the game-over screen ("GameOver", hidden) with its one-versus-one layout, both sides' pictures,
// names, levels and the winner's mark, the coins at stake, the chest and pass rewards, the room's
// picture, the player's coins and gems, extra coins for an advert, play again and home. The show
// runs on the authored game-over clips. Made under `uiRoot`, the banner above the screen.
Kovra::Verivi::GameOverScreenView* CreateGameOver(Engine::Transform* uiRoot);

}  // namespace Prefabs
