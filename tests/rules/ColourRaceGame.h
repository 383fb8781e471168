#pragma once

#include <functional>

#include "board/match/PlayerTeam.h"
#include "board/player/BasePlayer.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "rules/BaseGameMode.h"
#include "rules/BaseVeriviGame.h"

namespace RulesTesting {

using namespace Kovra::Verivi;

// A small colour variant for driving the match flow: an own coin keeps the turn and is credited,
// anything else passes it; a pocketed striker is the shared striker foul; the first side to hold
// `coinsToWin` coins wins. It stands in for the real variants, whose rules are tested on their own.
class ColourRaceGame : public BaseVeriviGame {
public:
    int coinsToWin = 2;
    int turnStarts = 0;
    int turnEnds = 0;
    ShotInfo lastShot;  // the last judged shot; the next turn start replaces shotInfo at once

    VeriviGame GetVeriviGameType() override { return VeriviGame::BLACK_AND_WHITE; }
    int GetCoinCount(PlayerTeam* team) override { return team != nullptr ? static_cast<int>(team->coins.size()) : 0; }

    void OnTurnStart() override {
        BaseVeriviGame::OnTurnStart();
        ++turnStarts;
    }

    void OnTurnEnd() override {
        if (baseGameMode == nullptr || baseGameMode->currentPlayer.get() == nullptr) return;
        BaseVeriviGame::OnTurnEnd();
        ++turnEnds;
        lastShot = shotInfo;
        BasePlayer* player = baseGameMode->currentPlayer.get();
        nextTurnData.isChangeTurn = !shotInfo.isMyCoinPocketed || shotInfo.isStrikerPocketed;
        if (shotInfo.isStrikerPocketed) {
            player->Due();
            nextTurnData.startTurnDelay += 2.0f;
        } else {
            player->AddCoins(shotInfo.myPocketedCoins);
        }
        nextTurnData.isGameOver = CheckForGameOver();
    }

    bool CheckForGameOver() {
        for (PlayerTeam* team : baseGameMode->teams) {
            if (GetCoinCount(team) >= coinsToWin) {
                baseGameMode->EndGame(team);
                return true;
            }
        }
        return false;
    }
};

// The id of the first coin of that colour still on the board, or -1.
inline int FirstCoinOnBoard(const Verivi& board, CoinType type) {
    for (const auto& coin : board.allCoins)
        if (coin && coin->type == type && coin->gameObject()->activeSelf()) return coin->id;
    return -1;
}

}  // namespace RulesTesting
