/*
 * Draws a striker's card from its inventory entry and handles the tap, upgrade and gem-unlock
 * actions. The Init overloads and UpdateShopItem all lead to InitStrikerState, which hides the
 * optional parts and then shows those that belong to the entry's state; a missing entry counts as
 * locked. A paid upgrade starts an animation that redraws the card when it ends. Entries are
 * looked up for each redraw and not kept between them.
 */
#include "inventory/ui/StrikerShopItem.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/SoundManager.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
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
using Orlek::Verivi::InventorySystem::PurchaseResult;
using Orlek::Verivi::InventorySystem::StrikerInventoryInfo;
using Orlek::Verivi::InventorySystem::StrikerState;

void Play(SoundType sound) {
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(sound);
}

// Gives -1 without a data manager, which matches no card as long as item ids are not negative.
int EquippedStriker() {
    const DataManager* data = DataManager::Instance.get();
    return data != nullptr ? data->playerData.strikerIndex : -1;
}

}  // namespace

// The downcast relies on Lookup returning nothing but striker entries or null.
const StrikerInfo* StrikerShopItem::Info() const { return static_cast<const StrikerInfo*>(Lookup(itemId)); }

const BaseItemInfo* StrikerShopItem::Lookup(int id) const {
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    return catalogue != nullptr ? catalogue->FindStriker(id) : nullptr;
}

const std::vector<Engine::SpritePtr>* StrikerShopItem::Pictures() const {
    const EquipmentSprites* sprites = EquipmentSprites::Instance.get();
    return sprites != nullptr ? &sprites->strikerSprites : nullptr;
}

void StrikerShopItem::Init(const StrikerInventoryInfo& entry) { ShowItem(entry.strikerId, false); }

// Draws the striker as locked with no cards held and does not ask the inventory, since a null
// entry means LOCKED.
void StrikerShopItem::Init(const StrikerInfo& info) {
    Present(info);
    InitStrikerState(nullptr);
}

void StrikerShopItem::Init(const AdEquipmentRewardData& advert) { ShowItem(advert.equipmentIndex, true); }

void StrikerShopItem::UpdateShopItem() {
    InventoryManager* inventory = InventoryManager::Instance.get();
    // The inventory may lack this striker; the null it then gives draws the locked card.
    InitStrikerState(inventory != nullptr ? inventory->FindStriker(itemId) : nullptr);
}

void StrikerShopItem::OnAdEquipmentUpdateShop() { UpdateShopItem(); }

void StrikerShopItem::SetStats(const StrikerStats& current, const StrikerInfo& info, bool glow) {
    Show(stats, true);
    for (std::size_t i = 0; i < STAT_COUNT; ++i) {
        const int value = i < current.stateValues.size() ? current.stateValues[i].value : 0;
        // A stat of 7 fills 0.7 of the bar and 12 is cut to a full one. A stat missing from the
        // list counts as 0.
        if (statFills[i]) statFills[i]->setFillAmount(std::clamp(static_cast<float>(value) / 10.0f, 0.0f, 1.0f));
        Show(colorLerpWithCurves[i], false);
    }
    if (!glow) return;
    // The segment the next upgrade adds glows just past the bar's end.
    const int next = current.MinimumValuedIndex(info.finalStats.stateValues);
    if (next < 0 || !colorLerpWithCurves[next]) return;
    const int value = current.stateValues[static_cast<std::size_t>(next)].value;
    // The glow reaches a tenth further than the bar: a value of 6 gives 0.7 here against 0.6
    // there. A negative value, whose bar is empty, gets the first tenth.
    colorLerpWithCurves[next]->setFillAmount(value < 0 ? 0.1f : std::clamp(value / 10.0f, 0.0f, 1.0f) + 0.1f);
    Show(colorLerpWithCurves[next], true);
}

void StrikerShopItem::InitStrikerState(StrikerInventoryInfo* entry) {
    const StrikerInfo* info = Info();
    if (info == nullptr) return;
    // Also clears isLocked, which OnSelect reads; DrawLocked sets it again below if the striker is
    // still locked.
    HideOptional();
    // An animation cut short by a hidden screen leaves the picture as it was mid-swell.
    if (!IsUpgrading() && itemImage) itemImage->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    Show(stats, false);
    Show(currentLevelNumberParent, false);
    Show(upgradeButton, false);
    Show(unlockButton, false);
    const StrikerState state = entry != nullptr ? entry->currentStrikerState : StrikerState::LOCKED;
    const bool equipped = entry != nullptr && itemId == EquippedStriker();
    DrawFace();
    if (state != StrikerState::LOCKED) {
        // Owning the striker ends the advert route. The advert parent is hidden here because
        // HideOptional leaves it alone.
        isAdEquipment = false;
        Show(adEquipmentRewardParent, false);
    }
    switch (state) {
        case StrikerState::LOCKED: {
            // An entry can exist while the striker is still locked and hold some of the cards it
            // needs; without an entry the count is 0.
            DrawLocked(EquipmentType::STRIKER, entry != nullptr ? entry->currentLevelStrikerCards : 0,
                       info->numberOfRequiredCardsToUnlockStriker);
            // Gems are not offered while the striker is to be unlocked by adverts.
            if (info->canUnlockByGem && !isAdEquipment) {
                const InventoryManager* inventory = InventoryManager::Instance.get();
                if (unlockCostText) unlockCostText->text = "Unlock " + std::to_string(inventory != nullptr ? inventory->GemUnlockPrice(itemId) : 0);
                Show(unlockButton, true);
            }
            break;
        }
        case StrikerState::UNLOCKED:
            Show(currentLevelNumberParent, true);
            Show(currentProgressParent, true);
            // Using entry without a null test is fine in this case and the ones below, as a state
            // other than LOCKED can only have come from an entry.
            SetStats(entry->currentStats, *info, false);
            if (currentLevel) currentLevel->text = "Lv " + std::to_string(entry->currentLevel);
            SetAlpha(1.0f);
            SetCardCount(entry->currentLevelStrikerCards, info->numberOfRequiredCardsToUpgradeStriker);
            SetMark(equipped, entry->isNewCard);
            break;
        case StrikerState::UPGRADABLE:
            Show(currentLevelNumberParent, true);
            SetStats(entry->currentStats, *info, true);
            if (currentLevel) currentLevel->text = "Lv " + std::to_string(entry->currentLevel);
            SetAlpha(1.0f);
            // The price button takes the place of the card progress, which HideOptional has left
            // hidden.
            if (requiredCoinsText) requiredCoinsText->text = std::to_string(info->GetUpgradePrice(entry->currentLevel)) + " Coins";
            Show(upgradeButton, true);
            // A redraw can come in the middle of the animation, and the button must stay off until
            // that has ended.
            if (upgradeButton) upgradeButton->interactable = !IsUpgrading();
            SetMark(equipped, entry->isNewCard);
            break;
        case StrikerState::MAX_LEVEL_REACHED:
            Show(currentLevelNumberParent, true);
            Show(currentProgressParent, true);
            SetStats(entry->currentStats, *info, false);
            if (currentLevel) currentLevel->text = "Lv " + std::to_string(entry->currentLevel);
            SetAlpha(1.0f);
            SetCardCountMax();
            SetMark(equipped, entry->isNewCard);
            break;
    }
}

void StrikerShopItem::OnSelect() {
    const StrikerInfo* info = Info();
    if (info == nullptr) return;
    // Goes by the state last drawn, so the card has to be redrawn after an unlock before a tap
    // equips it.
    if (isLocked) {
        if (view) view->ShowInfo(*info);
        return;
    }
    Play(SoundType::S_UI_CARD_SELECT);
    if (view) view->Equip(EquipmentType::STRIKER, itemId);
}

void StrikerShopItem::OnUpgrade() {
    InventoryManager* inventory = InventoryManager::Instance.get();
    // Refusing while the animation runs keeps quick taps from buying a second level.
    if (inventory == nullptr || IsUpgrading()) return;
    Play(SoundType::S_UI_BUTTON_DEFAULT);
    switch (inventory->UpgradeStriker(itemId)) {
        case PurchaseResult::NOT_ENOUGH_COINS:
            EquipmentView::RedirectToShop();
            EquipmentView::ShowNotice("Notice!", "Not enough coins.");
            return;
        case PurchaseResult::DONE:
            // Paid, raised and saved already: the animation only shows it, and may be cut short.
            if (upgradeButton) upgradeButton->interactable = false;
            for (auto& glow : colorLerpWithCurves) Show(glow, false);
            upgrading_ = StartCoroutine(UpgradeAnimation());
            return;
        default:
            return;
    }
}

Engine::Routine StrikerShopItem::UpgradeAnimation() {
    Engine::Transform* image = itemImage ? itemImage->transform() : nullptr;
    // A swell and settle of the picture, half a second.
    for (float t = 0.0f; t < 1.0f; t += 2.0f * Engine::Time::deltaTime()) {
        // The sine goes from 0 to 1 and back as t goes from 0 to 1, so the picture is largest, at
        // 1.18, when t is 0.5, a quarter of a second in.
        const float s = 1.0f + 0.18f * std::sin(t * 3.14159265f);
        if (image != nullptr) image->setLocalScale({s, s, 1.0f});
        co_await Engine::NextFrame{};
    }
    if (image != nullptr) image->setLocalScale({1.0f, 1.0f, 1.0f});
    // Cleared before the redraw, because InitStrikerState enables the upgrade button only when
    // IsUpgrading is false, and this routine is still executing.
    upgrading_ = {};
    UpdateShopItem();
}

void StrikerShopItem::OnBuyButtonClick() {
    InventoryManager* inventory = InventoryManager::Instance.get();
    if (inventory == nullptr) return;
    // Only a lack of gems is answered here; on any other result, success included, this method
    // itself does not redraw the card.
    if (inventory->UnlockStrikerWithGems(itemId) == PurchaseResult::NOT_ENOUGH_GEMS) {
        EquipmentView::ShowNotice("Not Enough Gems!", "You do not have enough gems to unlock this striker!");
        EquipmentView::RedirectToShop();
    }
}

}  // namespace Kovra::Verivi
