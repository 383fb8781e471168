#pragma once

#include <vector>

#include "core/CoinType.h"

namespace Kovra::Verivi {

class BasePlayer;
class PlayerCoins;
class PlayerTeamView;

// What the board reads of a side of the match.
class PlayerTeam {
public:
    virtual ~PlayerTeam() = default;
    CoinType coinType = CoinType::NONE;
    std::vector<BasePlayer*> players;  // seat order within the side
    PlayerCoins* myCoins = nullptr;
    PlayerTeamView* view = nullptr;  // the side's panel; null until the views bind it
};

}  // namespace Kovra::Verivi
