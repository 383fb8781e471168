/*
 * Draws the invented opponent's striker and puck at random from the configured lists, avoiding the
 * local player's puck where the list allows.
 */
#include "rules/PlayerLevelBotConfiguration.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"

namespace Kovra::Verivi {

namespace {

// The list must not be empty, which callers test first. Its size is the upper bound of the draw,
// so three entries use indexes 0 to 2.
int Pick(const std::vector<int>& list, Engine::RandomSource& random) {
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

int PlayerLevelBotConfiguration::GetStrikerIndex(Engine::RandomSource& random) const {
    Logger::Log("SL : " + std::to_string(strikerLevel));
    return strikerIndex.empty() ? 0 : Pick(strikerIndex, random);
}

int PlayerLevelBotConfiguration::GetPuckIndex(int equippedPuck, Engine::RandomSource& random) const {
    // Works on a copy, so the configured list stays whole: {2, 5, 7} with puck 5 equipped draws
    // from 2 and 7.
    std::vector<int> others = puckIndex;
    if (const auto mine = std::find(others.begin(), others.end(), equippedPuck); mine != others.end()) others.erase(mine);
    if (!others.empty()) return Pick(others, random);
    if (!puckIndex.empty()) {
        Logger::Log("PlayerLevelBotConfiguration: no puck besides the player's " + std::to_string(equippedPuck) +
                    "; the whole list is drawn from");
        return Pick(puckIndex, random);
    }
    Logger::Log("PlayerLevelBotConfiguration: no pucks configured; another puck id is used");
    return equippedPuck == 0 ? 1 : 0;
}

}  // namespace Kovra::Verivi
