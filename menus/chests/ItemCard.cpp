/*
 * Draws an item's card and its progress for the reveal of a chest. Subclasses supply the facts
 * through Describe and Now, while the code here turns them into text, a bar and a colour. Init
 * sets the card back to its count before the grant, OnUpdateCard runs the bar up to the present
 * count, and OnUpdateInfo jumps there without a run.
 */
#include "menus/chests/ItemCard.h"
#include "menus/chests/ChestTexts.h"

#include <algorithm>

#include "core/account/LocalizationManager.h"
#include "inventory/chests/ChestCardReveal.h"

namespace Kovra::Verivi {

namespace {

// A need of 0 gives a full bar and avoids dividing by zero; extra pieces are held at 1, so 12 of
// 10 fills the same as 10 of 10.
float Share(int count, int need) { return need > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f; }

std::string RarityLabel(RarityType rarity) {
    switch (rarity) {
        case RarityType::RARE: return "Rare";
        case RarityType::EPIC: return "Epic";
        default: return "Common";
    }
}

}  // namespace

void ItemCard::Init(const ChestRewardCard& reward, int index) {
    BaseCard::Init(reward, index);
    const Item item = Describe(reward.inventoryRewardId);
    if (itemName) itemName->text = item.found ? item.name : LocalizationManager::Translate("Unknown");
    if (parts.itemRarity) parts.itemRarity->text = LocalizationManager::Translate(RarityLabel(item.rarity));
    if (parts.numberOfCardsText) parts.numberOfCardsText->text = ChestTexts::Prefixed("x", reward.amountOfReward);
    if (parts.epicParticleSystem) parts.epicParticleSystem->SetActive(item.rarity == RarityType::EPIC);
    if (Engine::UI::Image* image = itemImage.get()) {
        image->sprite = item.picture;
        image->color = item.picture ? Engine::Color::white() : Engine::Color{0.8f, 0.8f, 0.85f, 1};
    }
    // Until the card turns over it shows where the item stood before this chest.
    const Progress now = Now(reward.inventoryRewardId);
    // The reward is taken off only when already granted. With 7 of 10 pieces now and 3 from this
    // chest, the card starts at 4/10; an ungranted one shows 7/10.
    const bool granted = ChestSystem::ChestCardReveal::IsGranted(static_cast<std::size_t>(index));
    Show(now, granted && now.need > 0 ? std::max(0, now.count - reward.amountOfReward) : now.count);
}

void ItemCard::Show(const Progress& progress, int count) {
    if (parts.currentLevel) {
        parts.currentLevel->gameObject()->SetActive(!progress.level.empty());
        parts.currentLevel->text = progress.level;
    }
    if (parts.cardAmountFillImage) parts.cardAmountFillImage->setFillAmount(Share(count, progress.need));
    if (parts.currentAmountOfCards) {
        parts.currentAmountOfCards->text =
            progress.need > 0 ? ChestTexts::OutOf(count, progress.need) : LocalizationManager::Translate("MAX");
    }
}

void ItemCard::OnUpdateCard() {
    const Progress now = Now(Reward().inventoryRewardId);
    ShowRepeatedCoins();
    // An item with no next step has nothing to run up, so it shows MAX at once and taps are given
    // back here.
    if (now.need <= 0) {
        Show(now, now.count);
        TapsOn();
        return;
    }
    const int from = std::max(0, now.count - Reward().amountOfReward);
    if (parts.currentLevel) {
        parts.currentLevel->gameObject()->SetActive(!now.level.empty());
        parts.currentLevel->text = now.level;
    }
    FillBar(parts.cardAmountFillImage.get(), parts.currentAmountOfCards.get(), Share(from, now.need), Share(now.count, now.need), from,
            now.count, ChestTexts::Prefixed("/", now.need));
}

void ItemCard::OnUpdateInfo() {
    const Progress now = Now(Reward().inventoryRewardId);
    Show(now, now.count);
}

}  // namespace Kovra::Verivi
