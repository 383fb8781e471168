#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "menus/anim/DotScaler.h"

namespace UIEffects {

// The dots of one row of the dot wave.
struct rawList {
    std::vector<Engine::Ref<DotScaler>> dotList;
};

}  // namespace UIEffects
