#pragma once

#include "core/CoinType.h"

namespace Kovra::Verivi {

class PlayerCoins;
class PlayerTeamView;

// What the board reads of a side of the match.
class PlayerTeam {
public:
    virtual ~PlayerTeam() = default;
    CoinType coinType = CoinType::NONE;
    PlayerCoins* myCoins = nullptr;
    PlayerTeamView* view = nullptr;  // the side's panel; null until the views bind it
};

}  // namespace Kovra::Verivi
