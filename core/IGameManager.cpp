#include "core/IGameManager.h"

#include "core/ListExtention.h"

namespace Kovra::Verivi {

void IGameManager::CricketCoinTypes(const std::vector<CricketCoinType>& types) {
    // Copied through a temporary, so passing the list itself keeps it whole.
    std::vector<CricketCoinType> copy(types);
    cricketCoinTypes.assign(copy.begin(), copy.end());
}

std::vector<int>& IGameManager::GetRandomPointsList() {
    pointsList.clear();
    for (int i = 1; i <= coinCount; ++i) pointsList.push_back((i - 1) % 3 + 1);
    ListExtention::Shuffle(pointsList);
    return pointsList;
}

}  // namespace Kovra::Verivi
