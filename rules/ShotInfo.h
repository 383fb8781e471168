#pragma once

#include <vector>

namespace Kovra::Verivi {

class BasePlayer;

// The raw facts of one shot as the board writes them while the bodies move; the rules derive the
// rest when the shot has come to rest.
class ShotInfo {
public:
    ShotInfo() = default;
    explicit ShotInfo(BasePlayer* shooter) : player(shooter) {}

    BasePlayer* player = nullptr;  // null only for a record opened without a shooter
    std::vector<int> pocketedCoins;  // dropping order
    std::vector<int> outsideCoins;
    bool isStrikerPocketed = false;
    bool isStrikerOutside = false;
    bool isTurnPlayed = false;
};

}  // namespace Kovra::Verivi
