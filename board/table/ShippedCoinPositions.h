#pragma once

#include "board/table/CoinPosition.h"
#include "core/VeriviGame.h"

namespace Kovra::Verivi {

// The opening layouts that ship, one per puck count the rooms and free style use (5, 7 and 9 per
// colour; the cricket rack uses the one of 9). Null for a count without a layout.
class ShippedCoinPositions {
public:
    // Every slot racked, the king at the centre included.
    static const CoinPosition* ForCoinCount(int coinCount);
    // The layout a variant racks from: disc pool is the race without a king, so its layouts leave
    // the king's slot (slot 0, the centre) empty; every other variant racks every slot.
    static const CoinPosition* ForVariant(VeriviGame variant, int coinCount);
};

}  // namespace Kovra::Verivi
