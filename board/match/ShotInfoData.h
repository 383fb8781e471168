#pragma once

#include <vector>

namespace Kovra::Verivi {

// The running shot as a match snapshot carries it: the shot record's facts and derived lists, and
// whether the striker is still on its way (hit and not yet at rest).
struct ShotInfoData {
    int playerId = 0;  // 0 when the shot has no shooter
    bool isShotPlayed = false;
    bool isHitted = false;
    std::vector<int> pocketedCoins;
    std::vector<int> pocketedKings;
    std::vector<int> outsideCoins;
    bool isStrikerPocketed = false;
    bool isStrikerOutside = false;
    bool isMyCoinPocketed = false;
    std::vector<int> myPocketedCoins;
    bool isOpponentCoinPocketed = false;
    std::vector<int> opponentPocketedCoins;
    bool isKingPocketed = false;
    bool isBlackOrWhitePocketed = false;
    bool isWhitePocketed = false;
    bool isBlackPocketed = false;
    std::vector<int> blackAndWhitePocketedCoins;

    template <class V>
    void Reflect(V& v) {
        v("playerId", playerId);
        v("isShotPlayed", isShotPlayed);
        v("isHitted", isHitted);
        v("pocketedCoins", pocketedCoins);
        v("pocketedKings", pocketedKings);
        v("outsideCoins", outsideCoins);
        v("isStrikerPocketed", isStrikerPocketed);
        v("isStrikerOutside", isStrikerOutside);
        v("isMyCoinPocketed", isMyCoinPocketed);
        v("myPocketedCoins", myPocketedCoins);
        v("isOpponentCoinPocketed", isOpponentCoinPocketed);
        v("opponentPocketedCoins", opponentPocketedCoins);
        v("isKingPocketed", isKingPocketed);
        v("isBlackOrWhitePocketed", isBlackOrWhitePocketed);
        v("isWhitePocketed", isWhitePocketed);
        v("isBlackPocketed", isBlackPocketed);
        v("blackAndWhitePocketedCoins", blackAndWhitePocketedCoins);
    }
};

}  // namespace Kovra::Verivi
