/*
 * Answers lookups on the striker and puck catalogue and derives the list of strikers that gems can
 * unlock. Unknown ids give a standard rarity, no effect or -1 instead of failing. Awake registers
 * the shared Instance and builds the list, and GetMyStrikerIndex depends on that list being up to
 * date.
 */
#include "inventory/records/StrikerAndPucksManager.h"

#include <algorithm>

namespace Kovra::Verivi {

RarityType StrikerAndPucksManager::GetStrikerRarity(int id) const {
    const StrikerInfo* info = FindStriker(id);
    return info != nullptr ? info->rarityType : RarityType::STANDARD;
}

RarityType StrikerAndPucksManager::GetPuckRarity(int id) const {
    const PuckInfo* info = FindPuck(id);
    return info != nullptr ? info->rarityType : RarityType::STANDARD;
}

Engine::GameObject* StrikerAndPucksManager::GetMyStrikerEffect(int id) const {
    const StrikerInfo* info = FindStriker(id);
    if (info == nullptr || info->rarityType == RarityType::STANDARD) return nullptr;
    const auto effect = std::find_if(strikerEffects.begin(), strikerEffects.end(),
                                     [id](const StrikerEffects& e) { return e.strikerId == id; });
    return effect != strikerEffects.end() ? effect->strikerEffectPrefab.get() : nullptr;
}

int StrikerAndPucksManager::GetMyStrikerIndex(const StrikerInfo& info) const {
    for (std::size_t i = 0; i < strikerUnlockingByGems.size(); ++i)
        if (strikerUnlockingByGems[i].itemId == info.itemId) return static_cast<int>(i);
    return -1;
}

int StrikerAndPucksManager::GetGemUnlockPrice(const StrikerInfo& info, int cardsHeld) const {
    const auto rarity = static_cast<std::size_t>(info.rarityType);
    if (rarity >= strikerUnlockCost.size()) return 0;
    // Holding more cards than needed costs 0, not a negative price; at 50 gems a card, needing 10
    // and holding 4 gives 300.
    const int missing = std::max(0, info.numberOfRequiredCardsToUnlockStriker - cardsHeld);
    return strikerUnlockCost[rarity] * missing;
}

void StrikerAndPucksManager::BuildDerivedLists() {
    // Cleared first so that a second build does not list strikers twice.
    strikerUnlockingByGems.clear();
    for (const StrikerInfo& info : strikerData.strikerInfos)
        if (info.canUnlockByGem) strikerUnlockingByGems.push_back(info);
}

void StrikerAndPucksManager::Awake() {
    if (!Instance) Instance = Engine::Ref<StrikerAndPucksManager>(this);
    BuildDerivedLists();
}

void StrikerAndPucksManager::OnDestroy() {
    // A second manager never took Instance over, so its end leaves the first one registered.
    if (Instance.get() == this) Instance = {};
}

}  // namespace Kovra::Verivi
