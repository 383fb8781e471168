#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/CoinType.h"
#include "core/PlayerProfile.h"

namespace Kovra::Verivi {

class BasePlayer;
class Coin;
class PlayerCoins;
class PlayerTeamView;
class Striker;
struct TeamData;

enum class TeamType { NONE = 0, BATTING = 1, BOWLING = 2 };

// One side of a match: its players, its colour, the coins credited to it, its foul debt, its king
// cover, its points and the length of its turns. The game mode creates two per match.
class PlayerTeam {
public:
    // A new side's turns last the striker catalogue's default time until its players' strikers set it.
    PlayerTeam();
    virtual ~PlayerTeam() = default;

    std::vector<BasePlayer*> players;  // seat order within the side
    std::vector<Striker*> myStriker;
    std::vector<std::string> playerUserNames;
    int coinIndex = 0;  // the side's puck picture set
    CoinType coinType = CoinType::NONE;  // A (white) or B (black) once InitCoins ran
    TeamType teamType = TeamType::NONE;
    PlayerCoins* myCoins = nullptr;  // the board's coin set of the side's colour
    // Coins credited to the side and kept off the board, the king included once the side owns it.
    std::vector<Coin*> coins;
    bool isOurCoinPocketedOnce = false;
    // Fouls still owed: while above 0 a coin credited to the side pays one instead.
    int dueCounter = 0;
    bool isKingCoverDoneByTeam = false;
    bool isMyTeamTurn = false;
    PlayerTeamView* view = nullptr;  // the side's panel; null until the views bind it
    int score = 0;
    // Length of the side's turns in seconds; the player's set-up sets it from its striker.
    float totalPlayerTime;
    std::vector<PlayerProfile> playerProfiles;

    // Sets the colour, the side's role from it (A bats, any other colour bowls) and the board's
    // first coin set of that colour.
    void InitCoins(CoinType type);

    // Binds the side's panel, which then shows the side.
    void Init(PlayerTeamView* teamView);
    // Restores the side of a resumed match from its snapshot record, once its players are added:
    // the colour (the role follows from it), the flags, debt and score, each player's owed cover,
    // the credited coins by id, and the panel rebuilt from the side. The record is checked before.
    void Init(PlayerTeamView* teamView, const TeamData& teamData);
    void InitXPLevels();

    // The coin is among the side's credited coins.
    bool Owns(const Coin* coin) const { return std::find(coins.begin(), coins.end(), coin) != coins.end(); }
    void AddPlayer(BasePlayer* player) { players.push_back(player); }
    // The name the side's panel and the winner's line show: its first player's; empty before the
    // players are named.
    std::string FirstPlayerName() const { return playerUserNames.empty() ? std::string() : playerUserNames.front(); }
    // -1 for a player of another side.
    int GetIndexOfPlayerInTeam(const BasePlayer* player) const {
        const auto it = std::find(players.begin(), players.end(), player);
        return it == players.end() ? -1 : static_cast<int>(it - players.begin());
    }
    // The first player whose id is `id`; 0 when none is.
    int GetIndexOfPlayer(int id) const;
};

}  // namespace Kovra::Verivi
