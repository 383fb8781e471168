#pragma once

#include <vector>

namespace Orlek::Verivi::InventorySystem {

enum class StrikerState { LOCKED = 0, UNLOCKED = 1, UPGRADABLE = 2, MAX_LEVEL_REACHED = 3 };
enum class PuckState { LOCKED = 0, UNLOCKED = 1 };

// One owned (or partly collected) striker. The stats of its level join when the catalogue exists.
class StrikerInventoryInfo {
public:
    int strikerId = 0;
    // Every card ever received for it, those spent on unlocking and upgrades included.
    int totalStrikerCards = 0;
    int currentLevel = 0;
    StrikerState currentStrikerState = StrikerState::LOCKED;
    int currentLevelStrikerCards = 0;
    bool isNewCard = false;

    bool operator==(const StrikerInventoryInfo&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("strikerId", strikerId);
        v("totalStrikerCards", totalStrikerCards);
        v("currentLevel", currentLevel);
        v("currentStrikerState", currentStrikerState);
        v("currentLevelStrikerCards", currentLevelStrikerCards);
        v("isNewCard", isNewCard);
    }
};

class PuckInventoryInfo {
public:
    int puckId = 0;
    int numberOfPuckCards = 0;
    PuckState currentPuckState = PuckState::LOCKED;
    bool isNewCard = false;

    bool operator==(const PuckInventoryInfo&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("puckId", puckId);
        v("numberOfPuckCards", numberOfPuckCards);
        v("currentPuckState", currentPuckState);
        v("isNewCard", isNewCard);
    }
};

// The inventory as the progress record carries it, in the engine JSON form.
class InventoryPlayerData {
public:
    std::vector<StrikerInventoryInfo> strikerInventoryInfos;
    std::vector<PuckInventoryInfo> puckInventoryInfos;

    bool operator==(const InventoryPlayerData&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("strikerInventoryInfos", strikerInventoryInfos);
        v("puckInventoryInfos", puckInventoryInfos);
    }
};

}  // namespace Orlek::Verivi::InventorySystem
