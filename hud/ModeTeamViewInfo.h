#pragma once

#include <vector>

#include "core/VeriviGame.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

// The parts of a side's panel that only one rule variant shows.
struct ModeTeamViewInfo {
    VeriviGame veriviGame = VeriviGame::BLACK_AND_WHITE;
    std::vector<Engine::Ref<Engine::GameObject>> objectsForGame;
};

}  // namespace Kovra::Verivi
