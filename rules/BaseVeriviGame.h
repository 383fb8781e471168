#pragma once

#include "core/VeriviGame.h"
#include "rules/ShotInfo.h"

namespace Kovra::Verivi {

class Coin;
class CoinPosition;

// What the board asks of the rule variant in play.
class BaseVeriviGame {
public:
    virtual ~BaseVeriviGame() = default;

    VeriviGame veriviGame = VeriviGame::BLACK_AND_WHITE;
    // The record of the running shot; each turn start replaces it.
    ShotInfo shotInfo;

    // The layout for the match's puck count.
    virtual CoinPosition* GetCoinPosition() = 0;
    // The drop sound of a pocketed puck.
    virtual void PlayPocketSFX(Coin& coin) = 0;
};

}  // namespace Kovra::Verivi
