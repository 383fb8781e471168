#pragma once

#include <optional>
#include <vector>

#include "board/match/TeamData.h"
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
    std::optional<TrajectoryData> trajectoryData;  // the last placement and aim of a room match; none elsewhere
    template <class V>
    void Reflect(V& v) {
        v("currentPlayerTurnId", currentPlayerTurnId);
        v("currentPlayerTurnEndTime", currentPlayerTurnEndTime);
        v("trajectoryData", trajectoryData);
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
