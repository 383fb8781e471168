#include "scenes/PersistentObjects.h"

#include "board/player/AimAssistManager.h"
#include "core/DDOL.h"
#include "engine/object/GameObject.h"
#include "flow/GameManager.h"
#include "menus/LoadingPercentage.h"
#include "rules/BaseVeriviGame.h"
#include "scenes/VariantRegistry.h"

namespace Scenes {

using namespace Kovra::Verivi;

MatchObjects::MatchObjects() = default;
MatchObjects::~MatchObjects() = default;

GameManager* CreatePersistentObjects() {
    if (GameManager* existing = GameManager::Instance.get()) return existing;
    Engine::GameObject* root = Engine::GameObject::Create("GameManager");
    root->AddComponent<DDOL>();
    auto* game = root->AddComponent<GameManager>();
    // Made before the menus' first remote configuration arrives, so its tutorial switches are the
    // served ones, and kept for the matches that sell it.
    root->AddComponent<AimAssistManager>();
    RegisterMatchObjects(*root->AddComponent<MatchObjects>(), *game);
    if (!LoadingPercentage::Instance) {
        LoadingPercentage* bar = LoadingPercentage::Create();
        bar->gameObject()->AddComponent<DDOL>();
    }
    return game;
}

}  // namespace Scenes
