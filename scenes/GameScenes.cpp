#include "scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "scenes/MatchScene.h"
#include "scenes/PersistentObjects.h"
#include "scenes/StartupObjects.h"

namespace Scenes {

void RegisterAll() {
    // The subsystems fill these builders in as they arrive.
    Engine::SceneManager::Register(kUI, 0, [] { CreateMenuScene(); });
    Engine::SceneManager::Register(kGameplay, 1, BuildMatchScene);
    Engine::SceneManager::Register(kTutorial, 2, [] {});
    Engine::SceneManager::Register(kChallenge, 3, [] {});
}

}  // namespace Scenes
