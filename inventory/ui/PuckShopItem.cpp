/*
 * Ties a shop card to one puck set: it finds the record and pictures for the card's item id and
 * draws the card as owned or locked. The Init overloads set the card up from an inventory entry, a
 * catalogue record or an advert, and UpdateShopItem redraws it from the current inventory. A tap
 * ends in the view, which opens the information popup or equips the set.
 */
#include "inventory/ui/PuckShopItem.h"

#include "core/DataManager.h"
#include "core/SoundManager.h"
#include "inventory/AdEquipmentRewardManager.h"
#include "inventory/EquipmentSprites.h"
#include "inventory/InventoryManager.h"
#include "inventory/ui/EquipmentView.h"

namespace Kovra::Verivi {

namespace {

using Orlek::Verivi::InventorySystem::AdEquipmentRewardData;
using Orlek::Verivi::InventorySystem::AdEquipmentRewardManager;
using Orlek::Verivi::InventorySystem::EquipmentType;
using Orlek::Verivi::InventorySystem::InventoryManager;
using Orlek::Verivi::InventorySystem::PuckInventoryInfo;

}  // namespace

// The downcast holds because Lookup returns only what FindPuck found, or null, which stays null.
const PuckInfo* PuckShopItem::Info() const { return static_cast<const PuckInfo*>(Lookup(itemId)); }

const BaseItemInfo* PuckShopItem::Lookup(int id) const {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    return catalogue != nullptr ? catalogue->FindPuck(id) : nullptr;
}

const std::vector<Engine::SpritePtr>* PuckShopItem::Pictures() const {
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    return sprites != nullptr ? &sprites->puckSprites : nullptr;
}

void PuckShopItem::Init(const PuckInventoryInfo& entry) { ShowItem(entry.puckId, false); }

void PuckShopItem::Init(const PuckInfo& info) {
    Present(info);
    InitPuckState(nullptr);
}

void PuckShopItem::Init(const AdEquipmentRewardData& advert) { ShowItem(advert.equipmentIndex, true); }

void PuckShopItem::UpdateShopItem() {
    InventoryManager* inventory = InventoryManager::Instance.get();
    InitPuckState(inventory != nullptr ? inventory->FindPuck(itemId) : nullptr);
}

// A null entry means the set is not in the inventory and draws as locked with 0 cards. An entry
// can be locked too: with 3 cards where 10 are needed, DrawLocked gets 3 and 10.
void PuckShopItem::InitPuckState(PuckInventoryInfo* entry) {
    const PuckInfo* info = Info();
    if (info == nullptr) return;
    HideOptional();
    DrawFace();
    const DataManager* data = DataManager::Instance.get();
    const bool equipped = entry != nullptr && data != nullptr && data->playerData.puckIndex == itemId;
    if (entry != nullptr && !entry->IsLocked()) {
        // An unlocked set stops being an advert item, which also takes it out of the advert group
        // when the view ranks its cards.
        isAdEquipment = false;
        Show(adEquipmentRewardParent, false);
        SetAlpha(1.0f);
        SetMark(equipped, entry->isNewCard);
        return;
    }
    DrawLocked(EquipmentType::PUCK, entry != nullptr ? entry->numberOfPuckCards : 0, info->numberOfCardsRequiredToUnlockPuck);
}

void PuckShopItem::OnSelect() {
    const PuckInfo* info = Info();
    if (info == nullptr) return;
    // A locked card never reaches Equip; it only opens its information.
    if (isLocked) {
        if (view) view->ShowInfo(*info);
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(SoundType::S_UI_CARD_SELECT);
    if (view) view->Equip(EquipmentType::PUCK, itemId);
}

}  // namespace Kovra::Verivi
