#pragma once

#include <vector>

#include "board/match/PlayerTeam.h"
#include "core/CoinType.h"

namespace Kovra::Verivi {

// One side of a running match's snapshot; `PlayerTeam::Init(view, teamData)` restores a side from it.
struct TeamData {
    std::vector<int> teamPlayerId;  // each player's id, in the side's player order
    std::vector<int> sideId;        // each player's seat (PlayerSideType)
    CoinType coinType = CoinType::NONE;
    int coinIndex = 0;
    TeamType teamType = TeamType::NONE;
    std::vector<int> coinIds;  // the side's credited coins, in order
    bool isOurCoinPocketedOnce = false;
    int dueCounter = 0;
    std::vector<bool> isTeamCoveringQueen;  // each player's owed cover
    bool isKingCoverDoneByTeam = false;
    int score = 0;
    template <class V>
    void Reflect(V& v) {
        v("teamPlayerId", teamPlayerId);
        v("sideId", sideId);
        v("coinType", coinType);
        v("coinIndex", coinIndex);
        v("teamType", teamType);
        v("coinIds", coinIds);
        v("isOurCoinPocketedOnce", isOurCoinPocketedOnce);
        v("dueCounter", dueCounter);
        v("isTeamCoveringQueen", isTeamCoveringQueen);
        v("isKingCoverDoneByTeam", isKingCoverDoneByTeam);
        v("score", score);
    }
};

}  // namespace Kovra::Verivi
