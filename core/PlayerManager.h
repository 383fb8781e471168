#pragma once

#include <vector>

#include "core/PlayerType.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// Holds the templates from which players and strikers are made. A template is a live object kept
// under an inactive holder, so it never runs itself and every copy starts as the template stands.
// Each player template is listed with its kind; the copy's player component reads the same kind.
class PlayerManager : public Engine::Component {
public:
    static inline Engine::Ref<PlayerManager> Instance;

    struct PlayerTemplate {
        PlayerType type = PlayerType::NONE;
        Engine::Ref<Engine::GameObject> prefab;
    };

    std::vector<PlayerTemplate> prefabPlayers;
    Engine::Ref<Engine::GameObject> prefabStriker;
    Engine::Ref<Engine::GameObject> prefabPunAIStriker;
    Engine::Ref<Engine::GameObject> punStriker;

    // A new player object copied from the first template of that kind, or nullptr when none is.
    Engine::GameObject* GeneratePlayer(PlayerType type) const;
    // The template itself, not a copy, or nullptr.
    Engine::GameObject* GetPlayer(PlayerType type) const;

protected:
    void Awake() override;
};

}  // namespace Kovra::Verivi
