#pragma once

#include <vector>

namespace Kovra::Verivi {

class CoinPosition;

// One configured opening layout: the layout asset used when a room racks `coinCount` pucks per
// colour. The layout assets live for the whole run.
struct CoinCountInfo {
    int coinCount = 0;
    const CoinPosition* coinPosition = nullptr;

    // The layout of the first entry for `count`; null when none is configured.
    static const CoinPosition* Find(const std::vector<CoinCountInfo>& infos, int count) {
        for (const CoinCountInfo& info : infos) {
            if (info.coinCount == count) return info.coinPosition;
        }
        return nullptr;
    }
};

}  // namespace Kovra::Verivi
