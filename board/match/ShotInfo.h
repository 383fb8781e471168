#pragma once

#include <vector>

namespace Kovra::Verivi {

class BasePlayer;
class Coin;

// The record of one shot. The board writes the raw facts while the bodies move (the first six
// fields); `Construct` derives the rest once the shot has come to rest. A record is never reused:
// every turn start opens a new one.
class ShotInfo {
public:
    ShotInfo() = default;
    explicit ShotInfo(BasePlayer* shooter) : player(shooter) {}

    BasePlayer* player = nullptr;  // null only for a record opened without a shooter
    std::vector<int> pocketedCoins;  // dropping order, the king included
    std::vector<int> outsideCoins;   // left the board; never counted as pocketed
    bool isStrikerPocketed = false;
    bool isStrikerOutside = false;
    bool isTurnPlayed = false;  // the striker was hit in this turn

    // Derived by Construct.
    bool isMyCoinPocketed = false;
    std::vector<int> myPocketedCoins;
    bool isOpponentCoinPocketed = false;
    std::vector<int> opponentPocketedCoins;
    bool isKingPocketed = false;
    Coin* coinKing = nullptr;
    std::vector<int> pocketedKings;
    bool isBlackOrWhitePocketed = false;
    bool isWhitePocketed = false;
    bool isBlackPocketed = false;
    std::vector<int> blackAndWhitePocketedCoins;  // every dropped A and B coin, whoever owns it

    // Sorts the pocketed coins by colour relative to the shooter's side. Run once per turn, after
    // the shot has come to rest. A record without a shooter (or whose shooter has no side) gets
    // only the lists that need no side: the king, the white and the black coins.
    void Construct();

    // The event steps of Construct: the computer opponent's chat hears what a person's shot and
    // what a bot's shot dropped. Nothing without a shooter.
    void CheckForEvents();
    void CheckForOpponentPocketEvents();
    void CheckForMyPocketEvents();

private:
    void ClearDerived();
};

}  // namespace Kovra::Verivi
