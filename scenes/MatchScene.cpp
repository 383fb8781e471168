#include "scenes/MatchScene.h"

#include "ai/ComputerPlayerPrefab.h"
#include "board/player/MatchPlayers.h"
#include "board/table/BoardPrefabs.h"
#include "hud/MatchScreen.h"
#include "scenes/PersistentObjects.h"

namespace Scenes {

void BuildMatchScene() {
    CreatePersistentObjects();
    Prefabs::CreateMatchServices();
    Prefabs::CreateMatchScreen();
    Prefabs::CreateBoard();
    if (Kovra::Verivi::PlayerManager* players = Prefabs::CreateMatchPlayers()) Prefabs::AddComputerPlayerTemplate(*players);
}

}  // namespace Scenes
