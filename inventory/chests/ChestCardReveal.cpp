/*
 * Pays out an opened chest's cards at once and keeps them for the reveal screen, together with the
 * coins paid and a granted mark. These lists run in parallel by card index, so they are filled and
 * cleared together. An opening fills them, grants the cards that need no advert and then raises
 * the opened event; the advert card goes through the same grant later. A reset empties everything
 * before it tells its listeners.
 */
#include "inventory/chests/ChestCardReveal.h"

#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/NeighbourCalls.h"
#include "inventory/InventoryManager.h"
#include "inventory/chests/Chest.h"
#include "inventory/chests/ChestDataManager.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "services/AnalyticsManager.h"

namespace Kovra::Verivi::ChestSystem {

namespace {

using Orlek::Verivi::InventorySystem::InventoryManager;
using Orlek::Verivi::InventorySystem::PuckState;
using Orlek::Verivi::InventorySystem::StrikerState;
using Plugins::Analytics::AnalyticsManager;

// Serves as the analytics label. A missing manager or type entry gives the plain "Chest", so a
// grant does not depend on the tables.
std::string ChestName(ChestType type) {
    const ChestDataManager* manager = ChestDataManager::Instance.get();
    const ChestTypeWiseData* entry = manager != nullptr ? manager->GetChestTypeWiseData(type) : nullptr;
    return entry != nullptr ? entry->chestName : std::string("Chest");
}

// The coins the card's pieces are worth when its item cannot take them any more, read before the
// grant changes the item.
int RepeatedCoinsBeforeGrant(const ChestRewardCard& card) {
    const InventoryManager* inventory = InventoryManager::Instance.get();
    const StrikerAndPucksManager* catalogue = StrikerAndPucksManager::Instance.get();
    if (inventory == nullptr || catalogue == nullptr) return 0;
    if (card.typeOfReward == RewardType::STRIKER_CARDS) {
        const auto* entry = inventory->FindStriker(card.inventoryRewardId);
        if (entry == nullptr || entry->currentStrikerState != StrikerState::MAX_LEVEL_REACHED) return 0;
        // Four pieces of a fully levelled striker of rarity value 1 pay 4 * 30 = 120 coins.
        return card.amountOfReward *
               ChestCardReveal::CoinsPerRepeatedPiece(card.typeOfReward, catalogue->GetStrikerRarity(card.inventoryRewardId));
    }
    if (card.typeOfReward == RewardType::PUCK_CARDS) {
        const auto* entry = inventory->FindPuck(card.inventoryRewardId);
        if (entry == nullptr || entry->currentPuckState != PuckState::UNLOCKED) return 0;
        return card.amountOfReward *
               ChestCardReveal::CoinsPerRepeatedPiece(card.typeOfReward, catalogue->GetPuckRarity(card.inventoryRewardId));
    }
    return 0;
}

}  // namespace

std::unique_ptr<Chest> ChestCardReveal::opened_;

Chest* ChestCardReveal::OpenedChest() { return opened_.get(); }

int ChestCardReveal::CoinsPerRepeatedPiece(RewardType kind, RarityType rarity) {
    const int r = static_cast<int>(rarity);
    // Rarity values 0, 1 and 2 give 10, 30 and 50; a value outside that range falls back to 10.
    if (kind == RewardType::STRIKER_CARDS) return r >= 0 && r <= 2 ? 10 + 20 * r : 10;
    if (kind == RewardType::PUCK_CARDS) {
        switch (rarity) {
            case RarityType::RARE: return 100;
            case RarityType::EPIC: return 200;
            default: return 50;
        }
    }
    return 0;
}

void ChestCardReveal::OnRewardsClaim(const std::vector<ChestRewardCard>& cards, const Chest& chest) {
    cards_ = cards;
    chestType_ = chest.chestType;
    // A second opening of the kept chest runs inside that very object.
    if (&chest != opened_.get()) opened_ = chest.Clone();
    // One entry per card, in the same order. Granting writes to both lists by index, so they need
    // their full size before the loop below.
    repeatedCoins_.assign(cards.size(), 0);
    granted_.assign(cards.size(), false);
    if (DataManager::Instance.get() == nullptr) {
        Logger::LogError("ChestCardReveal: no player records; the chest's cards are not granted");
        // The spread stays kept but ungranted, and the opened event is not raised.
        return;
    }
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (!cards_[i].isAdReward) Grant(i);
    }
    onOpened.Raise();
}

bool ChestCardReveal::ClaimAdCard() {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (cards_[i].isAdReward && !granted_[i]) {
            // Leaves before the card is marked granted, so the claim can be tried again once the
            // player records exist.
            if (DataManager::Instance.get() == nullptr) return false;
            Grant(i);
            return true;
        }
    }
    return false;
}

void ChestCardReveal::Grant(std::size_t index) {
    DataManager* data = DataManager::Instance.get();
    const ChestRewardCard& card = cards_[index];
    const std::string chestName = ChestName(chestType_);
    // Has to stay ahead of the AddReward calls: a card that just completes its item could
    // otherwise also be paid as repeated.
    const int coins = RepeatedCoinsBeforeGrant(card);
    if (coins > 0) {
        AnalyticsManager::LogEvent_Resource_Added(RewardType::COINS, static_cast<float>(coins), "Chest", chestName);
        data->AddReward(RewardData(RewardType::COINS, coins, 0, 0));
    }
    AnalyticsManager::LogEvent_Resource_Added(card.typeOfReward, static_cast<float>(card.amountOfReward), "Chest", chestName);
    data->AddReward(card);
    repeatedCoins_[index] = coins;
    granted_[index] = true;
}

void ChestCardReveal::Reset() {
    NeighbourCalls::Note("ChestCardReveal.Reset");
    cards_.clear();
    repeatedCoins_.clear();
    granted_.clear();
    chestType_ = ChestType::NONE;
    // Destroys the kept chest, so a pointer taken from OpenedChest() must not be used after a
    // reset.
    opened_.reset();
    onReset.Raise();
}

}  // namespace Kovra::Verivi::ChestSystem
