#pragma once

#include "core/CoinType.h"
#include "core/VeriviGame.h"

namespace Kovra::Verivi {

class Coin;
class CoinPosition;
struct NextTurnData;
class ShotInfo;

// What the board and the players ask of the running rule variant: the turn hand-over (start, end,
// resume, next turn), the running shot's record and the verdict it fills, the coin layout and the
// points of the points races. The rule variants implement it; the board reaches the running one
// through IMatchHost.
class IMatchVariant {
public:
    virtual ~IMatchVariant() = default;

    virtual VeriviGame VariantType() const = 0;
    // The record of the running shot, which the pockets and walls fill.
    virtual ShotInfo& CurrentShot() = 0;
    // The verdict of the last judged shot; feedback adds its display time to the next turn's delay.
    virtual NextTurnData& NextTurn() = 0;

    virtual void OnTurnStart() = 0;
    virtual void OnTurnEnd() = 0;
    virtual void OnTurnResume() = 0;
    // Unless the match is over, starts the next turn after the verdict's delay.
    virtual void StartNextTurn() = 0;

    // The layout for the match's puck count; null when none is configured.
    virtual const CoinPosition* GetCoinPosition() = 0;
    // Each player's coins take the picture set of the player's equipped puck.
    virtual bool IsPuckSpriteChange() const = 0;
    // The points target of the points races (0 in the others), and a coin type's points.
    virtual int TotalPoints() const = 0;
    virtual int GetPuckPoints(CoinType type) const = 0;
    // A coin dropped into a pocket.
    virtual void PlayPocketSFX(Coin& coin) = 0;
};

}  // namespace Kovra::Verivi
