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

template <class W>
void Show(const Engine::Ref<W>& widget, bool on) {
    if (widget) widget->gameObject()->SetActive(on);
}
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

const PuckInfo* PuckShopItem::Info() const {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    return catalogue != nullptr ? catalogue->FindPuck(itemId) : nullptr;
}

void PuckShopItem::Present(const PuckInfo& info) {
    itemId = info.itemId;
    rarity = info.rarityType;
    if (itemName) itemName->text = info.name;
    if (itemType) itemType->text = RarityName(info.rarityType);
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    if (itemImage && sprites != nullptr && static_cast<std::size_t>(itemId) < sprites->puckSprites.size())
        itemImage->sprite = sprites->puckSprites[static_cast<std::size_t>(itemId)];
}

void PuckShopItem::Init(const PuckInventoryInfo& entry) {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const PuckInfo* info = catalogue != nullptr ? catalogue->FindPuck(entry.puckId) : nullptr;
    if (info == nullptr) return;
    Present(*info);
    UpdateShopItem();
}

void PuckShopItem::Init(const PuckInfo& info) {
    Present(info);
    InitPuckState(nullptr);
}

void PuckShopItem::Init(const AdEquipmentRewardData& advert) {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    const PuckInfo* info = catalogue != nullptr ? catalogue->FindPuck(advert.equipmentIndex) : nullptr;
    if (info == nullptr) return;
    Present(*info);
    isAdEquipment = true;
    UpdateShopItem();
}

void PuckShopItem::UpdateShopItem() {
    InventoryManager* inventory = InventoryManager::Instance.get();
    InitPuckState(inventory != nullptr ? inventory->FindPuck(itemId) : nullptr);
}

void PuckShopItem::InitPuckState(PuckInventoryInfo* entry) {
    const PuckInfo* info = Info();
    if (info == nullptr) return;
    HideOptional();
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    const auto r = static_cast<std::size_t>(rarity);
    if (background && sprites != nullptr && r < RARITY_COUNT) background->sprite = sprites->rarityCards[r];
    const DataManager* data = DataManager::Instance.get();
    const bool equipped = entry != nullptr && data != nullptr && data->playerData.puckIndex == itemId;
    if (entry != nullptr && !entry->IsLocked()) {
        isAdEquipment = false;
        Show(adEquipmentRewardParent, false);
        SetAlpha(1.0f);
        SetMark(equipped, entry->isNewCard);
        return;
    }
    isLocked = true;
    if (isAdEquipment) {
        const AdEquipmentRewardManager* ads = AdEquipmentRewardManager::Instance.get();
        Show(adEquipmentRewardParent, true);
        SetAdProgress(ads != nullptr ? ads->GetMyWatchedAdsNumber(EquipmentType::PUCK, itemId) : 0,
                      ads != nullptr ? ads->GetMyMaxAdToWatch(EquipmentType::PUCK, itemId) : 0);
    } else {
        Show(currentProgressParent, true);
        Show(availibityText, true);
        if (availibityText) availibityText->text = "";
    }
    SetCardCount(entry != nullptr ? entry->numberOfPuckCards : 0, info->numberOfCardsRequiredToUnlockPuck);
    SetAlpha(0.5f);
    if (cardImage && sprites != nullptr && r < RARITY_COUNT) cardImage->sprite = sprites->lockedFades[r];
    Show(cardImage, true);
    Show(lockImage, true);
}

void PuckShopItem::OnSelect() {
    const PuckInfo* info = Info();
    if (info == nullptr) return;
    if (isLocked) {
        if (view) view->ShowInfo(*info);
        return;
    }
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(SoundType::S_UI_CARD_SELECT);
    if (view) view->Equip(EquipmentType::PUCK, itemId);
}

}  // namespace Kovra::Verivi
