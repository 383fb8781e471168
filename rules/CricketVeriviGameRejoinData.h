#pragma once

#include <string>
#include <vector>

#include "core/CricketCoinType.h"
#include "rules/BaseGameMode.h"
#include "rules/RejoinGameData.h"

namespace Kovra::Verivi {

// The snapshot of a running cricket match: the common record and the innings, the chase, the ball
// counters, the rack and the scoreboard's last balls. The cricket-style game writes it too, with
// only its streak beside the common fields.
struct CricketVeriviGameRejoinData : RejoinGameData {
    InningsType inningsType = InningsType::FIRST;
    int target = 0;
    int noOfShots = 0;
    int pocketStreak = 0;
    std::vector<CricketCoinType> cricketCoinTypes;
    std::vector<std::string> lastSixBalls;

    template <class V>
    void Reflect(V& v) {
        RejoinGameData::Reflect(v);
        v("inningsType", inningsType);
        v("target", target);
        v("noOfShots", noOfShots);
        v("pocketStreak", pocketStreak);
        v("cricketCoinTypes", cricketCoinTypes);
        v("lastSixBalls", lastSixBalls);
    }
};

}  // namespace Kovra::Verivi
