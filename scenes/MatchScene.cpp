#include "scenes/MatchScene.h"

#include "scenes/BoardPrefabs.h"
#include "scenes/MatchPlayers.h"
#include "scenes/MatchScreen.h"
#include "scenes/PersistentObjects.h"

namespace Scenes {

void BuildMatchScene() {
    CreatePersistentObjects();
    CreateMatchServices();
    CreateMatchScreen();
    CreateBoard();
    CreateMatchPlayers();
}

}  // namespace Scenes
