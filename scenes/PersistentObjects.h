#pragma once

#include <memory>
#include <vector>

#include "engine/object/Component.h"

namespace Kovra::Verivi {
class BaseGameMode;
class BaseVeriviGame;
class GameManager;
class LoadingPercentage;
}  // namespace Kovra::Verivi

namespace Scenes {

// Owns the game mode and rule variant objects of the run. It sits on the scene flow's object, so
// the manager's pointers to them live exactly as long as the manager.
class MatchObjects : public Engine::Component {
public:
    MatchObjects();
    ~MatchObjects() override;

    std::vector<std::unique_ptr<Kovra::Verivi::BaseGameMode>> modes;
    std::vector<std::unique_ptr<Kovra::Verivi::BaseVeriviGame>> variants;
};

// The objects every scene shares, made once per run and kept alive across scene loads: the
// "GameManager" object with the scene flow's manager and one object of each game mode and rule
// variant, and the shared loading bar. Later calls (every load of the menus) find them and make
// nothing. Returns the manager.
Kovra::Verivi::GameManager* CreatePersistentObjects();

// Makes one object of each game mode and rule variant there is, hands them to `holder` and points
// the manager's fields at them. Each mode and variant class is added here as it arrives; one not
// listed yet leaves its field null.
void RegisterMatchObjects(MatchObjects& holder, Kovra::Verivi::GameManager& game);

}  // namespace Scenes
