#include "scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "scenes/BoardPrefabs.h"
#include "scenes/MatchPlayers.h"
#include "scenes/MatchScreen.h"
#include "scenes/PersistentObjects.h"

namespace Scenes {

void RegisterAll() {
    // The subsystems fill these builders in as they arrive.
    Engine::SceneManager::Register(kUI, 0, [] { CreatePersistentObjects(); });
    Engine::SceneManager::Register(kGameplay, 1, [] {
        CreatePersistentObjects();
        CreateMatchServices();
        CreateMatchScreen();
        CreateBoard();
        CreateMatchPlayers();
    });
    Engine::SceneManager::Register(kTutorial, 2, [] {});
    Engine::SceneManager::Register(kChallenge, 3, [] {});
}

}  // namespace Scenes
