#pragma once

#include <vector>

#include "board/match/ShotPositionData.h"
#include "engine/math/Random.h"

namespace Kovra::Verivi {

// The equipment an invented opponent may carry against players of a range of experience levels.
struct PlayerLevelBotConfiguration {
    Vector playerLevel;  // the lowest (x) and highest (y) level, both inclusive, compared as decimals
    std::vector<int> strikerIndex;
    std::vector<int> puckIndex;
    int strikerLevel = 0;

    bool Holds(int xpLevel) const {
        const auto level = static_cast<float>(xpLevel);
        return level >= playerLevel.x && level <= playerLevel.y;
    }
    // One of the strikers the opponent may use; 0 when the list is empty.
    int GetStrikerIndex(Engine::RandomSource& random) const;
    // One of the opponent's pucks other than the local player's `equippedPuck`: the list without its
    // first entry of that puck. When the list holds nothing else the whole list is drawn from, and an
    // empty list gives the first puck id that is not the local player's.
    int GetPuckIndex(int equippedPuck, Engine::RandomSource& random) const;

    template <class V>
    void Reflect(V& v) {
        v("playerLevel", playerLevel);
        v("strikerIndex", strikerIndex);
        v("puckIndex", puckIndex);
        v("strikerLevel", strikerLevel);
    }
};

// The chance, in percent, that an online-looking bot accepts a rematch in a room.
struct AIRematchPossibility {
    int roomId = 0;
    int possibility = 0;
    template <class V>
    void Reflect(V& v) {
        v("roomId", roomId);
        v("possibility", possibility);
    }
};

}  // namespace Kovra::Verivi
