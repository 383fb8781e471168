#pragma once

#include <string>
#include <vector>

#include "core/RewardData.h"
#include "engine/object/GameObject.h"
#include "inventory/chests/ChestCardReveal.h"
#include "inventory/chests/ChestDataManager.h"
#include "tests/inventory/support/InventoryWorld.h"

namespace ChestTest {

using namespace Kovra::Verivi;
using namespace Kovra::Verivi::ChestSystem;

inline CommonRewardData Entry(RewardType type, float probability, int min, int max) { return {type, probability, ChestSystem::Range{min, max}}; }

inline RewardInfo Items(RewardType kind, std::vector<RewardProbability> items) { return {kind, std::move(items)}; }

// A table row with `cards` ordinary cards alternating striker and puck cards from the striker.
inline RoomWiseRewardData Row(std::vector<CommonRewardData> currencies, ChestSystem::Range cards, ChestSystem::Range pieces,
                              float rareChance = 0.0f, std::vector<RareTypeRewardData> rare = {}) {
    RoomWiseRewardData row;
    row.currencyRewards = std::move(currencies);
    row.cardRewards->cardsAmount = cards;
    for (int k = 0; k < cards.max; ++k) {
        row.cardRewards->rewardCardTypes.push_back(k % 2 == 0 ? RewardType::STRIKER_CARDS : RewardType::PUCK_CARDS);
    }
    row.cardRewards->noOfPieces = pieces;
    row.rareRewardProbability = rareChance;
    row.rareRewards = std::move(rare);
    return row;
}

inline ChestRewardRoomWiseData Table(ChestType type, RoomWiseRewardData row) {
    ChestRewardRoomWiseData table;
    ChestWiseRewardData chest;
    chest.chestType = type;
    chest.roomWiseRewards.push_back(std::move(row));
    table.chestWiseRewards.push_back(std::move(chest));
    return table;
}

inline InventoryRewardData ItemTable(std::vector<RewardInfo> infos) {
    InventoryRewardData table;
    table.roomRewardInfos.push_back({"Room", 0, std::move(infos)});
    return table;
}

// The inventory world's catalogue (strikers 0 standard, 1 rare, 2 epic; puck sets likewise) as
// the item lists of room 0, every item at an equal weight.
inline std::vector<RewardInfo> AllItems() {
    return {Items(RewardType::STRIKER_CARDS, {{0, RarityType::STANDARD, 33}, {1, RarityType::RARE, 33}, {2, RarityType::EPIC, 34}}),
            Items(RewardType::PUCK_CARDS, {{0, RarityType::STANDARD, 33}, {1, RarityType::RARE, 33}, {2, RarityType::EPIC, 34}})};
}

// The records and inventory with a chest data manager whose tables each test writes; the advert
// card is 7 coins unless a test says otherwise.
struct ChestWorld : InventoryTest::InventoryWorld {
    ChestDataManager* chests = nullptr;

    ChestWorld() {
        chests = Engine::GameObject::Create("Chests")->AddComponent<ChestDataManager>();
        AdvertCard(ChestType::SILVER, {Entry(RewardType::COINS, 100, 7, 7)});
        ChestCardReveal::Reset();
    }

    void AdvertCard(ChestType type, std::vector<CommonRewardData> entries) {
        RoomWiseAdRewardData room;
        room.commonRewardData = std::move(entries);
        ChestWiseAdRewardData chest;
        chest.chestType = type;
        chest.roomWiseAdRewardDataList.push_back(std::move(room));
        chests->chestAdCardRewardData.chestWiseAdRewardDataList.push_back(std::move(chest));
    }

    static const std::vector<ChestRewardCard>& Spread() { return ChestCardReveal::Cards(); }

    int StrikerCards(int id) const {
        const auto* entry = inventory->FindStriker(id);
        return entry != nullptr ? entry->totalStrikerCards : 0;
    }
    int PuckCards(int id) const {
        const auto* entry = inventory->FindPuck(id);
        return entry != nullptr ? entry->numberOfPuckCards : 0;
    }
};

}  // namespace ChestTest
