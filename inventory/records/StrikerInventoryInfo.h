#pragma once

#include "inventory/records/EquipmentType.h"
#include "inventory/records/StrikerInfo.h"

namespace Orlek::Verivi::InventorySystem {

// One striker the player has cards for. Only the id, the total cards and the level are its own;
// the state, the cards towards the next step and the stats follow from them and the catalogue.
class StrikerInventoryInfo {
public:
    int strikerId = 0;
    // Every card ever received for it, those spent on unlocking and upgrades included.
    int totalStrikerCards = 0;
    int currentLevel = 1;
    StrikerState currentStrikerState = StrikerState::LOCKED;
    int currentLevelStrikerCards = 0;
    Kovra::Verivi::StrikerStats currentStats{};
    bool isNewCard = false;

    StrikerInventoryInfo() = default;
    // An entry for `info` with the given cards and level, its derived fields worked out.
    StrikerInventoryInfo(const Kovra::Verivi::StrikerInfo& info, int totalCards, int level);

    bool operator==(const StrikerInventoryInfo&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("strikerId", strikerId);
        v("totalStrikerCards", totalStrikerCards);
        v("currentLevel", currentLevel);
        v("currentStrikerState", currentStrikerState);
        v("currentLevelStrikerCards", currentLevelStrikerCards);
        v("currentStats", currentStats);
        v("isNewCard", isNewCard);
    }

    // Works out every derived field again from the cards, the level and the catalogue entry; the
    // new-card mark is cleared.
    void Init(const Kovra::Verivi::StrikerInfo& info);
    // State and cards towards the next step from the cards held and the level.
    void UpdateCurrentLevelCards(const Kovra::Verivi::StrikerInfo& info);
    void OnAddCards(int cards, const Kovra::Verivi::StrikerInfo& info);
    // One level up when a stat can still be raised; takes neither cards nor coins.
    void Upgrade(const Kovra::Verivi::StrikerInfo& info);
    bool IsUpgradable(const Kovra::Verivi::StrikerInfo& info) const;
    bool IsLocked() const { return currentStrikerState == StrikerState::LOCKED; }
    // The stat the next upgrade raises, or nullptr at the ceiling.
    const Kovra::Verivi::StateValue* NextRaise(const Kovra::Verivi::StrikerInfo& info) const;

private:
    void InitCurrentStrikerStats(const Kovra::Verivi::StrikerInfo& info);
};

}  // namespace Orlek::Verivi::InventorySystem
