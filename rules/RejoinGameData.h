#pragma once

#include <vector>

#include "board/match/PlayerTeam.h"
#include "board/match/TrajectoryData.h"
#include "board/match/VeriviGameData.h"
#include "core/CoinType.h"
#include "core/VeriviGame.h"
#include "engine/time/DateTime.h"

namespace Kovra::Verivi {

// The turn of a running match's snapshot.
struct TurnData {
    int currentPlayerTurnId = 0;  // 0 when no player has the turn
    Engine::DateTime currentPlayerTurnEndTime;  // on the server clock
    TrajectoryData trajectoryData;  // the last placement and aim of a room match
    template <class V>
    void Reflect(V& v) {
        v("currentPlayerTurnId", currentPlayerTurnId);
        v("currentPlayerTurnEndTime", currentPlayerTurnEndTime);
        v("trajectoryData", trajectoryData);
    }
};

// One side of a running match's snapshot.
struct TeamData {
    std::vector<int> teamPlayerId;
    std::vector<int> sideId;
    CoinType coinType = CoinType::NONE;
    int coinIndex = 0;
    TeamType teamType = TeamType::NONE;
    std::vector<int> coinIds;
    bool isOurCoinPocketedOnce = false;
    int dueCounter = 0;
    std::vector<bool> isTeamCoveringQueen;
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

// A running match as one record: written after the turn steps of a room match and read back to
// resume it.
struct RejoinGameData {
    int numberOfGamesPlayed = 0;
    VeriviGame veriviGameType = VeriviGame::BLACK_AND_WHITE;
    bool isGameOver = false;
    TurnData turnData;
    bool isBreakHappened = false;
    VeriviGameData veriviGameData;
    std::vector<TeamData> teamDatas;
    template <class V>
    void Reflect(V& v) {
        v("numberOfGamesPlayed", numberOfGamesPlayed);
        v("veriviGameType", veriviGameType);
        v("isGameOver", isGameOver);
        v("turnData", turnData);
        v("isBreakHappened", isBreakHappened);
        v("veriviGameData", veriviGameData);
        v("teamDatas", teamDatas);
    }
};

}  // namespace Kovra::Verivi
