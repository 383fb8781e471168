#include "board/table/ShippedCoinPositions.h"

#include "assets/layouts/ShippedCoinLayouts.h"

namespace Kovra::Verivi {

namespace {

template <std::size_t R, std::size_t S>
CoinPosition Build(const float (&data)[R][S][2]) {
    CoinPosition layout;
    layout.isCoinActive.assign(S, true);
    for (std::size_t r = 0; r < R; ++r) {
        ClusterRotationPosition rotation;
        for (std::size_t s = 0; s < S; ++s) rotation.coinPositions.push_back({data[r][s][0], data[r][s][1], 0.0f});
        layout.clusterRotationPositions.push_back(std::move(rotation));
    }
    return layout;
}

}  // namespace

const CoinPosition* ShippedCoinPositions::ForCoinCount(int coinCount) {
    static const CoinPosition nine = Build(ShippedCoinLayouts::kLayout9);
    static const CoinPosition seven = Build(ShippedCoinLayouts::kLayout7);
    static const CoinPosition five = Build(ShippedCoinLayouts::kLayout5);
    switch (coinCount) {
        case 9: return &nine;
        case 7: return &seven;
        case 5: return &five;
        default: return nullptr;
    }
}

}  // namespace Kovra::Verivi
