/*
 * Works out a striker's state, spare cards and stats from its total cards, its level and the
 * catalogue entry. An upgrade does not reduce the total; the cost of past levels is subtracted
 * when the state is worked out. Init rebuilds everything, while OnAddCards and Upgrade change one
 * input and recount.
 */
#include "inventory/records/StrikerInventoryInfo.h"

#include <algorithm>

namespace Orlek::Verivi::InventorySystem {

using Kovra::Verivi::StateValue;
using Kovra::Verivi::StrikerInfo;
using Kovra::Verivi::StrikerStats;

StrikerInventoryInfo::StrikerInventoryInfo(const StrikerInfo& info, int totalCards, int level)
    : strikerId(info.itemId), totalStrikerCards(totalCards), currentLevel(level) {
    Init(info);
}

void StrikerInventoryInfo::Init(const StrikerInfo& info) {
    // A stored level outside what the catalogue allows is brought back into it, so a hand-edited
    // or stale record cannot give stats above the striker's ceiling.
    currentLevel = std::clamp(currentLevel, 1, info.MaxLevel());
    totalStrikerCards = std::max(0, totalStrikerCards);
    currentStrikerState = StrikerState::LOCKED;
    currentLevelStrikerCards = 0;
    isNewCard = false;
    currentStats = info.initialStats;
    UpdateCurrentLevelCards(info);
    // The count above ran on the initial stats, so the level's real stats and the ceiling state
    // are set afterwards.
    InitCurrentStrikerStats(info);
}

bool StrikerInventoryInfo::IsUpgradable(const StrikerInfo& info) const { return NextRaise(info) != nullptr; }

const StateValue* StrikerInventoryInfo::NextRaise(const StrikerInfo& info) const {
    return currentStats.GetMinimumValuedState(info.finalStats.stateValues);
}

void StrikerInventoryInfo::UpdateCurrentLevelCards(const StrikerInfo& info) {
    const int unlock = info.numberOfRequiredCardsToUnlockStriker;
    const int upgrade = info.numberOfRequiredCardsToUpgradeStriker;
    currentLevelStrikerCards = totalStrikerCards;
    if (totalStrikerCards < unlock) return;
    currentStrikerState = StrikerState::UNLOCKED;
    currentLevelStrikerCards = totalStrikerCards - unlock;
    if (IsUpgradable(info)) {
        // With 10 cards to unlock, 5 an upgrade, level 3 and 27 in total, 27 - 10 - 5 * 2 leaves
        // 7, enough for UPGRADABLE.
        currentLevelStrikerCards -= upgrade * (currentLevel - 1);
        currentStrikerState =
            currentLevelStrikerCards >= upgrade ? StrikerState::UPGRADABLE : StrikerState::UNLOCKED;
    } else {
        currentStrikerState = StrikerState::MAX_LEVEL_REACHED;
    }
}

void StrikerInventoryInfo::InitCurrentStrikerStats(const StrikerInfo& info) {
    currentStats = info.StatsAtLevel(currentLevel);
    // Only an unlocked striker can have reached its ceiling; a locked one keeps counting cards.
    if (!IsLocked() && !IsUpgradable(info)) currentStrikerState = StrikerState::MAX_LEVEL_REACHED;
}

void StrikerInventoryInfo::OnAddCards(int cards, const StrikerInfo& info) {
    totalStrikerCards += cards;
    UpdateCurrentLevelCards(info);
}

void StrikerInventoryInfo::Upgrade(const StrikerInfo& info) {
    // StatsAtLevel applies the same raise rule, so Init arrives at these stats again from the
    // level alone. The stat goes up before the recount, which reads it to tell whether the ceiling
    // is reached.
    StateValue* lowest = currentStats.GetMinimumValuedState(info.finalStats.stateValues);
    if (lowest == nullptr) return;
    ++lowest->value;
    ++currentLevel;
    UpdateCurrentLevelCards(info);
}

}  // namespace Orlek::Verivi::InventorySystem
