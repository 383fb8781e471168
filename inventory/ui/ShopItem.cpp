/*
 * Fills in the widgets that the equipment cards have in common. ShowItem looks an entry up through
 * the subclass, Present copies its id, rarity, name and picture, and the subclass's UpdateShopItem
 * then draws the item's state with the Draw and Set helpers here. HideOptional has to run before a
 * state is drawn, since the helpers mostly switch parts on and leave the rest as they were. Unset
 * widgets are skipped.
 */
#include "inventory/ui/ShopItem.h"

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.h"
#include "inventory/AdEquipmentRewardManager.h"
#include "inventory/EquipmentSprites.h"

namespace Kovra::Verivi {

void ShopItem::ShowItem(int id, bool advert) {
    const BaseItemInfo* info = Lookup(id);
    if (info == nullptr) return;
    Present(*info);
    // Set before UpdateShopItem, because DrawLocked reads the flag to choose between advert and
    // card progress.
    if (advert) isAdEquipment = true;
    UpdateShopItem();
}

void ShopItem::Present(const BaseItemInfo& info) {
    itemId = info.itemId;
    rarity = info.rarityType;
    if (itemName) {
        itemName->text = info.name;
        // A long name steps down in size until it fits the card, never below what reads at card size.
        const float width = static_cast<Engine::RectTransform*>(itemName->transform())->sizeDelta().x;
        // Each call starts again at 40, so a reused card recovers from an earlier long name. The
        // size then goes 38, 36 and so on, measured anew each time; a name still too wide at 28
        // stays at 28.
        for (itemName->fontSize = NAME_FONT_SIZE; itemName->fontSize > MIN_NAME_FONT_SIZE && itemName->preferredSize().x > width;)
            itemName->fontSize -= 2;
    }
    if (itemType) itemType->text = RarityName(info.rarityType);
    const std::vector<Engine::SpritePtr>* pictures = Pictures();
    // A negative id becomes a huge index in the cast and fails this test, so the card keeps the
    // picture it had.
    if (itemImage && pictures != nullptr && static_cast<std::size_t>(itemId) < pictures->size())
        itemImage->sprite = (*pictures)[static_cast<std::size_t>(itemId)];
}

void ShopItem::SetAlpha(float alpha) {
    const Engine::Color tint{1, 1, 1, alpha};
    if (itemImage) itemImage->color = tint;
    if (itemName) itemName->color = tint;
    // The type text keeps its own colour and changes only in alpha, unlike the picture and the
    // name, which turn white.
    if (itemType) itemType->color = {itemType->color.r, itemType->color.g, itemType->color.b, alpha};
}

void ShopItem::HideOptional() {
    Show(currentProgressParent, false);
    Show(availibityText, false);
    Show(cardImage, false);
    Show(lockImage, false);
    Show(usingOrNewImage, false);
    isLocked = false;
}

void ShopItem::SetCardCount(int held, int needed) {
    if (currentAmountOfCards) currentAmountOfCards->text = std::to_string(held) + "/" + std::to_string(needed);
    // Holding 3 of 4 fills 0.75 and 6 of 4 stops at 1. A need of zero gives an empty bar instead
    // of a division by zero.
    const float fill = needed > 0 ? std::clamp(static_cast<float>(held) / static_cast<float>(needed), 0.0f, 1.0f) : 0.0f;
    if (cardAmountFillImage) cardAmountFillImage->setFillAmount(fill);
}

void ShopItem::SetCardCountMax() {
    if (currentAmountOfCards) currentAmountOfCards->text = "MAX";
    if (cardAmountFillImage) cardAmountFillImage->setFillAmount(1.0f);
}

void ShopItem::SetAdProgress(int watched, int required) {
    const float fill = required > 0 ? std::clamp(static_cast<float>(watched) / static_cast<float>(required), 0.0f, 1.0f) : 0.0f;
    if (watchedAdFillImage) watchedAdFillImage->setFillAmount(fill);
    if (currentAdProgressText) currentAdProgressText->text = std::to_string(watched) + "/" + std::to_string(required);
}

void ShopItem::DrawFace() {
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    const auto r = static_cast<std::size_t>(rarity);
    if (background && sprites != nullptr && r < RARITY_COUNT) background->sprite = sprites->rarityCards[r];
}

void ShopItem::DrawLocked(Orlek::Verivi::InventorySystem::EquipmentType type, int held, int needed) {
    using Orlek::Verivi::InventorySystem::AdEquipmentRewardManager;
    isLocked = true;
    if (isAdEquipment) {
        const AdEquipmentRewardManager* ads = AdEquipmentRewardManager::Instance.get();
        // HideOptional does not touch this parent, so a subclass has to hide it once the item is
        // no longer locked.
        Show(adEquipmentRewardParent, true);
        SetAdProgress(ads != nullptr ? ads->GetMyWatchedAdsNumber(type, itemId) : 0,
                      ads != nullptr ? ads->GetMyMaxAdToWatch(type, itemId) : 0);
    } else {
        Show(currentProgressParent, true);
        Show(availibityText, true);
        if (availibityText) availibityText->text = "";
    }
    SetCardCount(held, needed);
    SetAlpha(0.5f);
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    const auto r = static_cast<std::size_t>(rarity);
    if (cardImage && sprites != nullptr && r < RARITY_COUNT) cardImage->sprite = sprites->lockedFades[r];
    Show(cardImage, true);
    Show(lockImage, true);
}

void ShopItem::SetMark(bool equipped, bool& isNewCard) {
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    if (!usingOrNewImage) return;
    if (equipped) {
        usingOrNewImage->sprite = sprites != nullptr ? sprites->usingMark : nullptr;
        Show(usingOrNewImage, true);
    } else if (isNewCard && gameObject()->activeInHierarchy()) {
        // A new card that is not active in the hierarchy does not get here, so its flag stays set
        // and the mark waits for a redraw on screen.
        usingOrNewImage->sprite = sprites != nullptr ? sprites->newMark : nullptr;
        Show(usingOrNewImage, true);
        // Shown once; the next inventory save keeps it cleared.
        isNewCard = false;
    }
}

}  // namespace Kovra::Verivi
