#pragma once

#include <algorithm>
#include <vector>

#include "core/CoinType.h"
#include "core/PlayerProfile.h"

namespace Kovra::Verivi {

class BasePlayer;
class Coin;
class PlayerCoins;
class PlayerTeamView;
class Striker;

enum class TeamType { NONE = 0, BATTING = 1, BOWLING = 2 };

// What the board and the players read and change of a side of the match.
class PlayerTeam {
public:
    virtual ~PlayerTeam() = default;
    CoinType coinType = CoinType::NONE;
    TeamType teamType = TeamType::NONE;
    std::vector<BasePlayer*> players;  // seat order within the side
    std::vector<Striker*> myStriker;
    std::vector<PlayerProfile> playerProfiles;
    PlayerCoins* myCoins = nullptr;
    PlayerTeamView* view = nullptr;  // the side's panel; null until the views bind it
    // Coins credited to the side and kept off the board.
    std::vector<Coin*> coins;
    bool isOurCoinPocketedOnce = false;
    // Fouls still owed: while above 0 a coin credited to the side pays one instead.
    int dueCounter = 0;
    bool isKingCoverDoneByTeam = false;
    bool isMyTeamTurn = false;
    int score = 0;
    // Length of the side's turns in seconds.
    float totalPlayerTime = 0.0f;

    void AddPlayer(BasePlayer* player) { players.push_back(player); }
    // -1 for a player of another side.
    int GetIndexOfPlayerInTeam(const BasePlayer* player) const {
        const auto it = std::find(players.begin(), players.end(), player);
        return it == players.end() ? -1 : static_cast<int>(it - players.begin());
    }
};

}  // namespace Kovra::Verivi
