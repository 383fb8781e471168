/*
 * Derives answers from a room's stored fields: rule lines, puck count, wicket count and lock
 * state. The overloads without arguments fetch the current variant or level from a global object,
 * then defer to the ones that take it.
 */
#include "core/RoomModel.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/IGameManager.h"

namespace Kovra::Verivi {

std::vector<std::string> RoomModel::GetRules() const {
    std::vector<std::string> lines;
    if (rules.empty()) return lines;
    std::string::size_type start = 0;
    while (true) {
        const auto comma = rules.find(',', start);
        // The piece after the last comma is added here, even when empty: "a,,b" gives "a", "" and
        // "b", and "a," gives "a" and "". Spaces are not trimmed.
        if (comma == std::string::npos) {
            lines.push_back(rules.substr(start));
            return lines;
        }
        lines.push_back(rules.substr(start, comma - start));
        start = comma + 1;
    }
}

int RoomModel::GetPucks(std::optional<VeriviGame> currentVeriviGame) const {
    if (!currentVeriviGame) return 9;
    return *currentVeriviGame == VeriviGame::FREE_STYLE ? freeStylePucks : pucks;
}

int RoomModel::GetPucks() const {
    const IGameManager* game = IGameManager::Instance.get();
    return GetPucks(game != nullptr ? game->CurrentVeriviGame() : std::nullopt);
}

bool RoomModel::IsLocked() const {
    const auto* data = DataManager::Instance.get();
    // Without a data manager, a fresh record's level of 1 decides.
    return IsLocked(data != nullptr ? data->revaroPlayerData.xpLevel : RevaroPlayerData{}.xpLevel);
}

int RoomModel::GetWickets() const {
    return static_cast<int>(std::count(cricketCoinTypes.begin(), cricketCoinTypes.end(), CricketCoinType::Wicket));
}

}  // namespace Kovra::Verivi
