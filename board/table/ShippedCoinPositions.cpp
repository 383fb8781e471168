/*
 * Turns the layout tables into CoinPosition objects and hands out pointers to them by puck count.
 * Both public lookups go through Layout, which builds all six layouts on its first call and keeps
 * them in static storage, so callers share them and must not free them.
 */
#include "board/table/ShippedCoinPositions.h"

#include "assets/layouts/ShippedCoinLayouts.h"

namespace Kovra::Verivi {

namespace {

// R is the number of prepared rotations and S the number of slots, both deduced from the table.
// Slot 0 keeps its position even without the king, so slot indexes agree in both versions.
template <std::size_t R, std::size_t S>
CoinPosition Build(const float (&data)[R][S][2], bool withKing) {
    CoinPosition layout;
    layout.isCoinActive.assign(S, true);
    layout.isCoinActive[0] = withKing;
    for (std::size_t r = 0; r < R; ++r) {
        ClusterRotationPosition rotation;
        for (std::size_t s = 0; s < S; ++s) rotation.coinPositions.push_back({data[r][s][0], data[r][s][1], 0.0f});
        layout.clusterRotationPositions.push_back(std::move(rotation));
    }
    return layout;
}

const CoinPosition* Layout(int coinCount, bool withKing) {
    static const CoinPosition nine = Build(ShippedCoinLayouts::kLayout9, true);
    static const CoinPosition seven = Build(ShippedCoinLayouts::kLayout7, true);
    static const CoinPosition five = Build(ShippedCoinLayouts::kLayout5, true);
    static const CoinPosition nineWithoutKing = Build(ShippedCoinLayouts::kLayout9, false);
    static const CoinPosition sevenWithoutKing = Build(ShippedCoinLayouts::kLayout7, false);
    static const CoinPosition fiveWithoutKing = Build(ShippedCoinLayouts::kLayout5, false);
    switch (coinCount) {
        case 9: return withKing ? &nine : &nineWithoutKing;
        case 7: return withKing ? &seven : &sevenWithoutKing;
        case 5: return withKing ? &five : &fiveWithoutKing;
        default: return nullptr;
    }
}

}  // namespace

const CoinPosition* ShippedCoinPositions::ForCoinCount(int coinCount) { return Layout(coinCount, true); }

const CoinPosition* ShippedCoinPositions::ForVariant(VeriviGame variant, int coinCount) {
    return Layout(coinCount, variant != VeriviGame::DISC_POOL);
}

}  // namespace Kovra::Verivi
