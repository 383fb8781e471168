/*
 * Assembles the match scene in one pass, where later steps use what earlier ones return.
 */
#include "scenes/MatchScene.h"

#include "ai/ComputerPlayerPrefab.h"
#include "board/player/MatchPlayers.h"
#include "board/table/BoardPrefabs.h"
#include "hud/MatchScreen.h"
#include "hud/pause/GamePauseView.h"
#include "hud/pause/PauseControls.h"
#include "menus/popups/QuitView.h"
#include "scenes/PersistentObjects.h"

namespace Scenes {

void BuildMatchScene() {
    CreatePersistentObjects();
    Prefabs::CreateMatchServices();
    const Prefabs::MatchScreen screen = Prefabs::CreateMatchScreen();
    Kovra::Verivi::QuitView* quit = Kovra::Verivi::QuitView::CreateForMatch(screen.pause.pause);
    // The quit view is created from the pause view, so the links back to it can only be set
    // afterwards; the pause view and its controls share one quit view.
    screen.pause.pause->quitView = quit;
    screen.pause.controls->quitView = quit;
    Prefabs::CreateBoard();
    if (Kovra::Verivi::PlayerManager* players = Prefabs::CreateMatchPlayers()) Prefabs::AddComputerPlayerTemplate(*players);
}

}  // namespace Scenes
