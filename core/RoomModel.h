#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CricketCoinType.h"
#include "core/VeriviGame.h"

namespace Kovra::Verivi {

// One room (arena) of the room table: what a match there costs and pays, and how it is played.
// The field order is the order of its JSON.
class RoomModel {
public:
    // Equal to the room's position in the table; a higher id is a bigger room.
    int roomId = 0;
    std::string roomName;
    int entryCoins = 0;
    float onlinePlayersPercentage = 0.0f;
    int winCoins = 0;
    int winAdReward = 0;
    int loseAdReward = 0;
    // Pucks per side in every variant but free style.
    int pucks = 0;
    // Shots per innings in the cricket variants.
    int shots = 0;
    int freeStylePucks = 0;
    int winXP = 0;
    int loseXP = 0;
    // Strength of the bots met here; -1 when none is given.
    int botIndex = 0;
    int unlockLevel = 0;
    // Lines for the room card, separated by ",".
    std::string rules;
    std::vector<CricketCoinType> cricketCoinTypes;

    int GetEntryCoins() const { return entryCoins; }
    int GetWinCoins() const { return winCoins; }
    // Empty pieces are kept; an empty text has no lines.
    std::vector<std::string> GetRules() const;
    // The pucks for the selected variant; 9 while none is selected.
    int GetPucks(std::optional<VeriviGame> currentVeriviGame) const;
    // The same for the variant the scene flow has selected.
    int GetPucks() const;
    int GetWickets() const;
    bool IsLocked(int xpLevel) const { return xpLevel < unlockLevel; }
    // Against the loaded player's level.
    bool IsLocked() const;

    bool operator==(const RoomModel&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("roomId", roomId);
        v("roomName", roomName);
        v("entryCoins", entryCoins);
        v("onlinePlayersPercentage", onlinePlayersPercentage);
        v("winCoins", winCoins);
        v("winAdReward", winAdReward);
        v("loseAdReward", loseAdReward);
        v("pucks", pucks);
        v("shots", shots);
        v("freeStylePucks", freeStylePucks);
        v("winXP", winXP);
        v("loseXP", loseXP);
        v("botIndex", botIndex);
        v("unlockLevel", unlockLevel);
        v("rules", rules);
        v("cricketCoinTypes", cricketCoinTypes);
    }
};

}  // namespace Kovra::Verivi
