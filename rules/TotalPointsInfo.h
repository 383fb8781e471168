#pragma once

namespace Kovra::Verivi {

// The target score of a points match for a puck count per colour.
struct TotalPointsInfo {
    int numberOfPucks = 0;
    int totalScoreToMake = 0;
};

}  // namespace Kovra::Verivi
