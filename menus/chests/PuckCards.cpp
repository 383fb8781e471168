/*
 * Supplies ItemCard with the facts about a puck set. Describe reads the catalogue and the sprite
 * list, and Now joins the catalogue's unlock price with the player's inventory entry.
 */
#include "menus/chests/PuckCards.h"

#include "inventory/EquipmentSprites.h"
#include "inventory/InventoryManager.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Kovra::Verivi {

using Orlek::Verivi::InventorySystem::InventoryManager;
using Orlek::Verivi::InventorySystem::PuckState;

ItemCard::Item PuckCards::Describe(int itemId) const {
    Item item;
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const PuckInfo* info = catalogue != nullptr ? catalogue->FindPuck(itemId) : nullptr;
    // An unknown id returns with found still false, which makes ItemCard write "Unknown" as the
    // name.
    if (info == nullptr) return item;
    item = {true, info->name, info->rarityType, nullptr};
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    // The id doubles as the sprite index, so it is range-checked; outside the list the picture
    // stays null and the card shows a flat colour.
    if (sprites != nullptr && itemId >= 0 && itemId < static_cast<int>(sprites->puckSprites.size())) {
        item.picture = sprites->puckSprites[static_cast<std::size_t>(itemId)];
    }
    return item;
}

ItemCard::Progress PuckCards::Now(int itemId) const {
    Progress progress;
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const PuckInfo* info = catalogue != nullptr ? catalogue->FindPuck(itemId) : nullptr;
    const InventoryManager* inventory = InventoryManager::Instance.get();
    const auto* entry = inventory != nullptr ? inventory->FindPuck(itemId) : nullptr;
    if (info == nullptr) return progress;
    progress.count = entry != nullptr ? entry->numberOfPuckCards : 0;
    progress.locked = entry == nullptr || entry->currentPuckState == PuckState::LOCKED;
    // Once unlocked the need is 0, which ItemCard shows as a full bar marked MAX.
    progress.need = progress.locked ? info->numberOfCardsRequiredToUnlockPuck : 0;
    return progress;
}

}  // namespace Kovra::Verivi
