#pragma once

namespace Kovra::Verivi {

// The verdict of a judged shot, held by the rule variant in play. Reset at every turn end before
// the variant judges the shot; after that the delay only grows (a striker foul, held feedback).
struct NextTurnData {
    bool isGameOver = false;
    bool isChangeTurn = false;
    float startTurnDelay = 0.0f;  // seconds of real time before the next turn starts

    void Reset() { *this = NextTurnData{}; }
};

}  // namespace Kovra::Verivi
