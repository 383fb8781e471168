#pragma once

#include <memory>
#include <vector>

#include "engine/object/Component.h"

namespace Kovra::Verivi {
class BaseVeriviGame;
class GameManager;
}  // namespace Kovra::Verivi

namespace Scenes {

// Owns the rule variant objects of the run (the game modes are components beside it). It sits on
// the scene flow's object, so the manager's pointers to them live exactly as long as the manager.
class MatchObjects : public Engine::Component {
public:
    MatchObjects();
    ~MatchObjects() override;

    std::vector<std::unique_ptr<Kovra::Verivi::BaseVeriviGame>> variants;
};

// The objects every scene shares, made once per run and kept alive across scene loads: the
// "GameManager" object with the scene flow's manager, one object of each game mode and of each
// built-in rule variant (VariantRegistry), and the shared loading bar. Both the menus and the match
// scene call it, so either may be the first scene of a run; later calls find the objects and make
// nothing. Returns the manager.
Kovra::Verivi::GameManager* CreatePersistentObjects();

}  // namespace Scenes
