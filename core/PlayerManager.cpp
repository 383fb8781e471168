/*
 * Looks up player templates by kind and copies the one found into a new object. An absent template
 * ends in nullptr.
 */
#include "core/PlayerManager.h"

#include "core/Logger.h"
#include "engine/object/Instantiate.h"

namespace Kovra::Verivi {

void PlayerManager::Awake() { Instance = this; }

Engine::GameObject* PlayerManager::GetPlayer(PlayerType type) const {
    for (const PlayerTemplate& t : prefabPlayers) {
        // The first match ends the search, so a duplicate entry further down is unreachable.
        if (t.type == type) return t.prefab.get();
    }
    return nullptr;
}

Engine::GameObject* PlayerManager::GeneratePlayer(PlayerType type) const {
    Engine::GameObject* prefab = GetPlayer(type);
    if (prefab == nullptr) {
        Logger::LogError("PlayerManager: no player template of kind " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    return Engine::Instantiate(prefab);
}

}  // namespace Kovra::Verivi
