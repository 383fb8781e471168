#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Kovra::Verivi {

// A plain record of two floats, written as {"x":…,"y":…}.
struct Vector {
    float x = 0.0f;
    float y = 0.0f;
    template <class V>
    void Reflect(V& v) {
        v("x", x);
        v("y", y);
    }
};

// One puck's state after a shot, matched on the other phone by its index in the rack order.
struct PuckPositionData {
    PuckPositionData() = default;
    PuckPositionData(int index, Engine::Vector3 position, bool active)
        : puckIndex(index), puckPosition{position.x, position.y}, isActive(active) {}
    int puckIndex = 0;
    Vector puckPosition;
    bool isActive = false;
    template <class V>
    void Reflect(V& v) {
        v("puckIndex", puckIndex);
        v("puckPosition", puckPosition);
        v("isActive", isActive);
    }
};

// The board after a shot, sent to the other phone.
struct ShotPositionData {
    bool isStrikerPocketed = false;
    std::vector<PuckPositionData> puckPositionDatas;
    template <class V>
    void Reflect(V& v) {
        v("isStrikerPocketed", isStrikerPocketed);
        v("puckPositionDatas", puckPositionDatas);
    }
};

}  // namespace Kovra::Verivi
