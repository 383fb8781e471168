#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Kovra::Verivi {

// One prepared rotation of the opening cluster: position i is the place of `Verivi.allCoins[i]`.
struct ClusterRotationPosition {
    std::vector<Engine::Vector3> coinPositions;
};

// The opening layout for one puck count: which slots the rack uses and the prepared rotations.
class CoinPosition {
public:
    std::vector<bool> isCoinActive;
    std::vector<ClusterRotationPosition> clusterRotationPositions;
};

}  // namespace Kovra::Verivi
