#pragma once

#include <vector>

#include "ai/behaviour/VectorInt.h"

namespace Kovra::Verivi {

class AIAssetReader;

// The rank calculator's authored tables (assets/ai/rankdata.json). `botIndex` runs beside
// `botRankData`, and `multiplier` beside `gameRange` with one more entry allowed as the default.
struct RankData {
    std::vector<bool> botForcePlay;
    // Entry 5 gives the band offsets around the rank.
    std::vector<VectorInt> offsetData;
    std::vector<int> botIndex;
    std::vector<VectorInt> botRankData;
    std::vector<int> multiplier;
    std::vector<VectorInt> gameRange;
    std::vector<int> firstFive;
    std::vector<int> fiveToTen;

    // The tables of the reader's "rankData" object; a table too short for the calculation to
    // index fails the load.
    static RankData Read(const AIAssetReader& reader);
};

}  // namespace Kovra::Verivi
