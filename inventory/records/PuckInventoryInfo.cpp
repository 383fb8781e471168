/*
 * Keeps a puck set's state in step with its cards: reaching the requirement unlocks it, and
 * neither method locks an unlocked set again.
 */
#include "inventory/records/PuckInventoryInfo.h"

#include <algorithm>

namespace Orlek::Verivi::InventorySystem {

PuckInventoryInfo::PuckInventoryInfo(const Kovra::Verivi::PuckInfo& info, int cards)
    : puckId(info.itemId), numberOfPuckCards(cards) {
    Init(info);
}

void PuckInventoryInfo::Init(const Kovra::Verivi::PuckInfo& info) {
    isNewCard = false;
    numberOfPuckCards = std::max(0, numberOfPuckCards);
    // A state number other than UNLOCKED, even one outside the enum, is read as LOCKED before the
    // cards are compared.
    if (currentPuckState != PuckState::UNLOCKED) currentPuckState = PuckState::LOCKED;
    if (numberOfPuckCards >= info.numberOfCardsRequiredToUnlockPuck) currentPuckState = PuckState::UNLOCKED;
}

void PuckInventoryInfo::AddCards(int cards, const Kovra::Verivi::PuckInfo& info) {
    numberOfPuckCards += cards;
    if (numberOfPuckCards >= info.numberOfCardsRequiredToUnlockPuck) currentPuckState = PuckState::UNLOCKED;
}

}  // namespace Orlek::Verivi::InventorySystem
