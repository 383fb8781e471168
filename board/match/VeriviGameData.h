#pragma once

#include <vector>

#include "board/match/ShotInfoData.h"
#include "board/match/ShotPositionData.h"

namespace Kovra::Verivi {

// One coin of a running match's snapshot.
struct CoinData {
    int id = 0;
    bool isPocketed = false;
    int multiplier = 0;
    int points = 0;
    Vector position;
    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isPocketed", isPocketed);
        v("multiplier", multiplier);
        v("points", points);
        v("position", position);
    }
};

// The board and the running shot of a match's snapshot.
struct VeriviGameData {
    int coinCount = 0;
    int shotCount = 0;
    std::vector<CoinData> coinDatas;  // the match's coins in the board's order
    ShotInfoData shotInfo;
    int coinRotation = 0;
    template <class V>
    void Reflect(V& v) {
        v("coinCount", coinCount);
        v("shotCount", shotCount);
        v("coinDatas", coinDatas);
        v("shotInfo", shotInfo);
        v("coinRotation", coinRotation);
    }
};

}  // namespace Kovra::Verivi
