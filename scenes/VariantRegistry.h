#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/VeriviGame.h"

namespace Kovra::Verivi {
class BaseVeriviGame;
class GameManager;
}  // namespace Kovra::Verivi

namespace Scenes {

class MatchObjects;

// One rule variant this program carries: which value it plays and how its object is made.
struct VariantRow {
    Kovra::Verivi::VeriviGame type;
    std::function<std::unique_ptr<Kovra::Verivi::BaseVeriviGame>()> make;
};

// The variants built into this program, at most one row per value. This table is the one place a
// variant class joins the game; a value without a row leaves its manager field empty.
const std::vector<VariantRow>& BuiltInVariants();

// The manager's field that holds the variant object of `type`.
Kovra::Verivi::BaseVeriviGame*& VariantField(Kovra::Verivi::GameManager& game, Kovra::Verivi::VeriviGame type);

// Makes one object of each game mode and of each row's variant, gives them to `holder` (the modes
// as components of the holder's object, so they live as long as the manager beside them), points
// the manager's fields at them. A later row for a value already made replaces nothing.
void RegisterMatchObjects(MatchObjects& holder, Kovra::Verivi::GameManager& game,
                          const std::vector<VariantRow>& rows = BuiltInVariants());

}  // namespace Scenes
