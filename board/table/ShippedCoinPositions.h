#pragma once

#include "board/table/CoinPosition.h"

namespace Kovra::Verivi {

// The opening layouts that ship, one per puck count the rooms and free style use (5, 7 and 9 per
// colour; the cricket rack uses the one of 9). Null for a count without a layout.
class ShippedCoinPositions {
public:
    static const CoinPosition* ForCoinCount(int coinCount);
};

}  // namespace Kovra::Verivi
