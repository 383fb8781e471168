#pragma once

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/DataManager.h"
#include "inventory/InventoryManager.h"
#include "inventory/chests/ChestCardReveal.h"

namespace ChestTest {

// What the player holds of what a chest can give: coins, gems and the pieces of every striker and
// puck set of the first `items` ids, to check after an opening that exactly the spread was paid.
struct Holdings {
    int coins = 0;
    int gems = 0;
    std::map<std::pair<Kovra::Verivi::RewardType, int>, int> pieces;

    static Holdings Now(int items = 12) {
        using Kovra::Verivi::RewardType;
        Holdings h;
        const auto* data = Kovra::Verivi::DataManager::Instance.get();
        const auto* inventory = Orlek::Verivi::InventorySystem::InventoryManager::Instance.get();
        if (data == nullptr || inventory == nullptr) return h;
        h.coins = data->revaroPlayerData.coins;
        h.gems = data->revaroPlayerData.gems;
        for (int id = 0; id < items; ++id) {
            const auto* s = inventory->FindStriker(id);
            const auto* p = inventory->FindPuck(id);
            h.pieces[{RewardType::STRIKER_CARDS, id}] = s != nullptr ? s->totalStrikerCards : 0;
            h.pieces[{RewardType::PUCK_CARDS, id}] = p != nullptr ? p->numberOfPuckCards : 0;
        }
        return h;
    }

    // These holdings with the last opening's spread added: every card but a veiled advert card,
    // and the coins paid for repeated pieces.
    Holdings PlusSpread() const {
        using Kovra::Verivi::ChestSystem::ChestCardReveal;
        using Kovra::Verivi::RewardType;
        Holdings h = *this;
        const auto& spread = ChestCardReveal::Cards();
        for (std::size_t i = 0; i < spread.size(); ++i) {
            const auto& card = spread[i];
            h.coins += ChestCardReveal::RepeatedCoins(i);
            if (card.isAdReward && !ChestCardReveal::IsGranted(i)) continue;
            if (card.typeOfReward == RewardType::COINS) h.coins += card.amountOfReward;
            else if (card.typeOfReward == RewardType::GEMS) h.gems += card.amountOfReward;
            else h.pieces[{card.typeOfReward, card.inventoryRewardId}] += card.amountOfReward;
        }
        return h;
    }

    static void ExpectEqual(const Holdings& actual, const Holdings& expected) {
        EXPECT_EQ(actual.coins, expected.coins);
        EXPECT_EQ(actual.gems, expected.gems);
        for (const auto& [key, amount] : expected.pieces) {
            const auto it = actual.pieces.find(key);
            EXPECT_EQ(it != actual.pieces.end() ? it->second : -1, amount) << "kind " << int(key.first) << " item " << key.second;
        }
    }
};

}  // namespace ChestTest
