/*
 * Supplies ItemCard with the facts about a striker. Describe gives name, rarity and picture from
 * the catalogue, and Now picks which piece count and which goal apply from the striker's inventory
 * state.
 */
#include "menus/chests/StrikerCards.h"
#include "menus/chests/ChestTexts.h"

#include "inventory/EquipmentSprites.h"
#include "inventory/InventoryManager.h"
#include "inventory/records/StrikerAndPucksManager.h"

namespace Kovra::Verivi {

using Orlek::Verivi::InventorySystem::InventoryManager;
using Orlek::Verivi::InventorySystem::StrikerState;

ItemCard::Item StrikerCards::Describe(int itemId) const {
    Item item;
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const StrikerInfo* info = catalogue != nullptr ? catalogue->FindStriker(itemId) : nullptr;
    if (info == nullptr) return item;
    item = {true, info->name, info->rarityType, nullptr};
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    // The id is also the index into the sprites, so one outside the list keeps a null picture and
    // ItemCard uses its flat colour.
    if (sprites != nullptr && itemId >= 0 && itemId < static_cast<int>(sprites->strikerSprites.size())) {
        item.picture = sprites->strikerSprites[static_cast<std::size_t>(itemId)];
    }
    return item;
}

ItemCard::Progress StrikerCards::Now(int itemId) const {
    Progress progress;
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const StrikerInfo* info = catalogue != nullptr ? catalogue->FindStriker(itemId) : nullptr;
    const InventoryManager* inventory = InventoryManager::Instance.get();
    const auto* entry = inventory != nullptr ? inventory->FindStriker(itemId) : nullptr;
    if (info == nullptr) return progress;
    // A striker the player has no entry for counts as locked with no pieces: with 20 needed it
    // reads 0/20.
    if (entry == nullptr) {
        progress.need = info->numberOfRequiredCardsToUnlockStriker;
        return progress;
    }
    switch (entry->currentStrikerState) {
        case StrikerState::LOCKED:
            // While locked, the total count is measured against the unlock price, and the empty
            // level text hides the level label.
            progress.count = entry->totalStrikerCards;
            progress.need = info->numberOfRequiredCardsToUnlockStriker;
            break;
        case StrikerState::MAX_LEVEL_REACHED:
            // At the top level need stays 0, so the card shows MAX and a full bar but still names
            // the level.
            progress.locked = false;
            progress.count = entry->totalStrikerCards;
            progress.level = ChestTexts::Prefixed("Lv ", entry->currentLevel);
            break;
        default:
            progress.locked = false;
            // From here the count is the one for the current level, not the total, because the
            // goal is the next upgrade.
            progress.count = entry->currentLevelStrikerCards;
            progress.need = info->numberOfRequiredCardsToUpgradeStriker;
            progress.level = ChestTexts::Prefixed("Lv ", entry->currentLevel);
            break;
    }
    return progress;
}

}  // namespace Kovra::Verivi
