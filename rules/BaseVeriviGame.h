#pragma once

#include "core/VeriviGame.h"
#include "rules/ShotInfo.h"

namespace Kovra::Verivi {

class Coin;
class CoinPosition;

// The verdict of a judged shot; reset at every turn end before the variant judges the shot.
struct NextTurnData {
    bool isGameOver = false;
    bool isChangeTurn = false;
    float startTurnDelay = 0.0f;  // seconds
};

// What the board asks of the rule variant in play.
class BaseVeriviGame {
public:
    virtual ~BaseVeriviGame() = default;

    VeriviGame veriviGame = VeriviGame::BLACK_AND_WHITE;
    // The record of the running shot; each turn start replaces it.
    ShotInfo shotInfo;
    NextTurnData nextTurnData;

    // The layout for the match's puck count.
    virtual CoinPosition* GetCoinPosition() = 0;
    // The drop sound of a pocketed puck.
    virtual void PlayPocketSFX(Coin& coin) = 0;
};

}  // namespace Kovra::Verivi
