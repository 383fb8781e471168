#pragma once

#include <cstddef>
#include <vector>

namespace Kovra::Verivi {

// The season pass's points a match earns, by room id. The tables come with the pass; until then
// they are empty and every match earns 0.
class VeriviPassDataSO {
public:
    VeriviPassDataSO() = delete;

    static inline std::vector<int> winPoints;
    static inline std::vector<int> lossPoints;

    static int GetVeriviPassWinPoints(int roomId) { return At(winPoints, roomId); }
    static int GetVeriviPassLossPoints(int roomId) { return At(lossPoints, roomId); }

private:
    static int At(const std::vector<int>& table, int roomId) {
        return roomId >= 0 && static_cast<std::size_t>(roomId) < table.size() ? table[static_cast<std::size_t>(roomId)] : 0;
    }
};

}  // namespace Kovra::Verivi
