#pragma once

#include "inventory/records/EquipmentType.h"
#include "inventory/records/StrikerInfo.h"

namespace Orlek::Verivi::InventorySystem {

// One puck set the player has cards for. Puck sets have no levels: enough cards unlock them for good.
class PuckInventoryInfo {
public:
    int puckId = 0;
    int numberOfPuckCards = 0;
    PuckState currentPuckState = PuckState::LOCKED;
    bool isNewCard = false;

    PuckInventoryInfo() = default;
    PuckInventoryInfo(const Kovra::Verivi::PuckInfo& info, int cards);

    bool operator==(const PuckInventoryInfo&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("puckId", puckId);
        v("numberOfPuckCards", numberOfPuckCards);
        v("currentPuckState", currentPuckState);
        v("isNewCard", isNewCard);
    }

    // Unlocks when the cards reach the requirement; a stored unlock is kept, as unlocks never go back.
    void Init(const Kovra::Verivi::PuckInfo& info);
    void AddCards(int cards, const Kovra::Verivi::PuckInfo& info);
    bool IsLocked() const { return currentPuckState == PuckState::LOCKED; }
};

}  // namespace Orlek::Verivi::InventorySystem
