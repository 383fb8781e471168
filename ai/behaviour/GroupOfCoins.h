#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace Kovra::Verivi {

class Coin;

// Coins lying close together around one of them.
struct GroupOfCoins {
    std::vector<Engine::Ref<Coin>> coinsInGroup;

    // From the group's middle to `strikerPos`.
    Engine::Vector3 GetMidPosOfGroup(Engine::Vector3 strikerPos) const;
};

}  // namespace Kovra::Verivi
