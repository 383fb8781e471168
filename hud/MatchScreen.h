#pragma once

#include <vector>

#include "hud/pause/PausePrefab.h"

class TimeLeftAnimation;

namespace Kovra::Verivi {
class GameOverScreenView;
class GamePlayPopupHandler;
class GameplayUIManager;
class MatchScreenView;
class PlacementSliderView;
class TeamPanelView;
class WaitingPopupView;
}  // namespace Kovra::Verivi

namespace Prefabs {

// The views of one match screen, as CreateMatchScreen made them.
struct MatchScreen {
    Kovra::Verivi::GameplayUIManager* ui = nullptr;
    Kovra::Verivi::MatchScreenView* screen = nullptr;
    Kovra::Verivi::PlacementSliderView* slider = nullptr;
    std::vector<Kovra::Verivi::TeamPanelView*> panels;  // the one-versus-one pair: seat 0's side, then seat 1's
    ::TimeLeftAnimation* warning = nullptr;
    Kovra::Verivi::WaitingPopupView* waiting = nullptr;
    Kovra::Verivi::GameOverScreenView* gameOver = nullptr;
    Kovra::Verivi::GamePlayPopupHandler* popups = nullptr;
    // The pause button and the pause and options popups; the scene adds the leave confirmation.
    MatchPause pause;
};

// The match scene's interface on a screen-space canvas of 1080 × 1920: the view registry
// ("GameplayUIManager", made its Instance) with the match screen ("GameplayView": the two side
// panels across the top, the placement slider along the bottom, the turn-time warning, the waiting
// popup, the centre message, the turn-start line, the in-match banner, the short message in the
// centre of the board, the cricket scoreboard, role banner, target banner and wicket popup, the
// points table, the coin-colour popup, made its Instance, and the pocket feedback with its score
// popouts and badge), the game-over screen ("GameOver") and the feedback queue ("Popups", made its Instance). The match screen, the warning,
// the waiting popup and the game-over screen start hidden. Only the slider and the game-over
// buttons take pointer hits, so the striker on the board stays reachable through the canvas.
MatchScreen CreateMatchScreen();

}  // namespace Prefabs
