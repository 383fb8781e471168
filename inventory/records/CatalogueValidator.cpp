/*
 * Checks the striker, puck set and gem price tables and returns a text line for each fault found.
 * Each public check starts its own list and hands it by reference to the helpers, which append to
 * it, so one run can report faults from several entries. The tables are only read, and acting on
 * the result is left to the caller. Other code indexes by stat position and rarity, which is why
 * order and counts are checked as well as values.
 */
#include "inventory/records/CatalogueValidator.h"

#include <algorithm>

namespace Kovra::Verivi {

namespace {

// Sorts a copy of the ids and compares each with its position, which catches gaps, duplicates and
// negative ids alike: 0, 1, 1 fails at position 2. It stops at the first mismatch, so a list gives
// one line at most. An empty list passes, so the callers report that case themselves.
template <class Info>
void CheckIds(const std::vector<Info>& infos, const std::string& kind, std::vector<std::string>& faults) {
    std::vector<int> ids;
    for (const Info& info : infos) ids.push_back(info.itemId);
    std::sort(ids.begin(), ids.end());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] != static_cast<int>(i)) {
            faults.push_back(kind + " ids are not 0 to " + std::to_string(ids.size() - 1) + " each once");
            return;
        }
    }
}

void CheckStats(const StrikerStats& stats, const std::string& where, std::vector<std::string>& faults) {
    static constexpr StateType kOrder[] = {StateType::POWER, StateType::AIM_LENGTH, StateType::TIME_OF_SHOT};
    // A wrong count ends the check here, as the loop below reads three positions.
    if (stats.stateValues.size() != STAT_COUNT) {
        faults.push_back(where + " has " + std::to_string(stats.stateValues.size()) + " stats, not 3");
        return;
    }
    for (std::size_t i = 0; i < STAT_COUNT; ++i) {
        const StateValue& s = stats.stateValues[i];
        if (s.stateType != kOrder[i]) faults.push_back(where + " stat " + std::to_string(i) + " is out of order");
        if (s.value < STAT_SCALE_MIN || s.value > STAT_SCALE_MAX)
            faults.push_back(where + " stat " + std::to_string(i) + " is " + std::to_string(s.value) + ", outside 1 to 10");
    }
}

void CheckRange(const Range& range, const char* name, std::vector<std::string>& faults) {
    // Equal ends pass: 5 to 5 is accepted, 5 to 4 and 0 to 5 are not.
    if (range.x <= 0.0f || range.y < range.x) faults.push_back(std::string("the ") + name + " range is empty");
}

}  // namespace

std::vector<std::string> CatalogueValidator::CheckStrikers(const StrikerData& data) {
    std::vector<std::string> faults;
    if (data.strikerInfos.empty()) faults.push_back("lists no striker");
    CheckIds(data.strikerInfos, "striker", faults);
    for (const StrikerInfo& s : data.strikerInfos) {
        const std::string where = "striker " + std::to_string(s.itemId);
        if (s.name.empty()) faults.push_back(where + " has no name");
        CheckStats(s.initialStats, where + " initial", faults);
        CheckStats(s.finalStats, where + " final", faults);
        // CheckStats only reports a wrong count, so the sizes are tested again before both lists
        // are indexed.
        if (s.initialStats.stateValues.size() == STAT_COUNT && s.finalStats.stateValues.size() == STAT_COUNT) {
            for (std::size_t i = 0; i < STAT_COUNT; ++i)
                if (s.finalStats.stateValues[i].value < s.initialStats.stateValues[i].value)
                    faults.push_back(where + " final stat " + std::to_string(i) + " is below its initial stat");
            if (s.RaiseCount() == 0) faults.push_back(where + " can never be upgraded");
        }
        if (s.strikerBasePrice < 0 || s.strikerUpgradeIncreasePrice < 0) faults.push_back(where + " has a negative price");
        if (s.numberOfRequiredCardsToUnlockStriker < 0) faults.push_back(where + " needs a negative number of cards");
        // Zero cards to unlock is allowed, but zero to upgrade is not: with no cost, the cards
        // left over would meet it at every level.
        if (s.numberOfRequiredCardsToUpgradeStriker <= 0) faults.push_back(where + " upgrades without cards");
    }
    if (data.defaultTime <= 0.0f) faults.push_back("has no default turn time");
    if (data.defaultAimLength <= 0.0f) faults.push_back("has no default aim length");
    CheckRange(data.powerRange, "power", faults);
    CheckRange(data.aimLengthRange, "aim length", faults);
    CheckRange(data.timeRange, "time", faults);
    return faults;
}

std::vector<std::string> CatalogueValidator::CheckPucks(const PucksData& data) {
    std::vector<std::string> faults;
    if (data.puckInfos.empty()) faults.push_back("lists no puck set");
    CheckIds(data.puckInfos, "puck set", faults);
    for (const PuckInfo& p : data.puckInfos) {
        const std::string where = "puck set " + std::to_string(p.itemId);
        if (p.name.empty()) faults.push_back(where + " has no name");
        if (p.numberOfCardsRequiredToUnlockPuck < 0) faults.push_back(where + " needs a negative number of cards");
    }
    return faults;
}

std::vector<std::string> CatalogueValidator::CheckUnlockCosts(const std::vector<int>& costs) {
    std::vector<std::string> faults;
    // Prices are looked up by rarity number, so a short list would leave the last rarities without
    // one.
    if (costs.size() != RARITY_COUNT) faults.push_back("has " + std::to_string(costs.size()) + " gem prices, not one per rarity");
    for (int c : costs)
        if (c < 0) faults.push_back("has a negative gem price");
    return faults;
}

}  // namespace Kovra::Verivi
