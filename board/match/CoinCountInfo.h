#pragma once

namespace Kovra::Verivi {

class CoinPosition;

// One configured opening layout: the layout asset used when a room racks `coinCount` pucks per
// colour. The layout assets live for the whole run.
struct CoinCountInfo {
    int coinCount = 0;
    const CoinPosition* coinPosition = nullptr;
};

}  // namespace Kovra::Verivi
