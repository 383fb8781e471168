#include "inventory/ui/ShopItem.h"

#include <algorithm>
#include <string>

#include "inventory/EquipmentSprites.h"

namespace Kovra::Verivi {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <class W>
void Show(const Engine::Ref<W>& widget, bool on) {
    if (widget) widget->gameObject()->SetActive(on);
}

}  // namespace

void ShopItem::SetAlpha(float alpha) {
    const Engine::Color tint{1, 1, 1, alpha};
    if (itemImage) itemImage->color = tint;
    if (itemName) itemName->color = tint;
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

void ShopItem::SetMark(bool equipped, bool& isNewCard) {
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    if (!usingOrNewImage) return;
    if (equipped) {
        usingOrNewImage->sprite = sprites != nullptr ? sprites->usingMark : nullptr;
        Show(usingOrNewImage, true);
    } else if (isNewCard && gameObject()->activeInHierarchy()) {
        usingOrNewImage->sprite = sprites != nullptr ? sprites->newMark : nullptr;
        Show(usingOrNewImage, true);
        // Shown once; the next inventory save keeps it cleared.
        isNewCard = false;
    }
}

}  // namespace Kovra::Verivi
