#pragma once

#include "core/CoinType.h"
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

    // The points target of the points variants; 0 elsewhere.
    int totalPoints = 0;

    // Opens the turn's shot record for the current player.
    virtual void OnTurnStart() {}
    // Judges the shot into `nextTurnData`.
    virtual void OnTurnEnd() {}
    // Run instead of OnTurnStart when the turn of a restored match goes on.
    virtual void OnTurnResume() {}
    // Waits the judged delay and starts the next turn, unless the match is over.
    virtual void StartNextTurn() {}
    // Each player's coins take the picture set of the player's equipped puck.
    virtual bool IsPuckSpriteChange() const { return false; }
    // Points of a coin type; the free-style variant answers it, the others have none.
    virtual int GetPuckPoints(CoinType type) const {
        (void)type;
        return 0;
    }
};

}  // namespace Kovra::Verivi
