#include <gtest/gtest.h>

#include "inventory/chests/Chest.h"
#include "tests/inventory/chests/support/ChestWorld.h"

namespace {

using namespace ChestTest;
using Orlek::Verivi::InventorySystem::StrikerState;

// The inventory world's striker `id` found and raised to its last level.
void MaxStriker(ChestWorld& w, int id) {
    w.Cards(RewardType::STRIKER_CARDS, id, 10);
    auto* entry = w.inventory->FindStriker(id);
    const StrikerInfo* info = w.catalogue->FindStriker(id);
    ASSERT_TRUE(entry != nullptr && info != nullptr);
    while (entry->IsUpgradable(*info)) entry->Upgrade(*info);
    ASSERT_EQ(entry->currentStrikerState, StrikerState::MAX_LEVEL_REACHED);
}

struct RepeatCase {
    RewardType kind;
    int id;  // 0 standard, 1 rare, 2 epic
    bool full;
    int pieces;
    int coins;
};
class RepeatedCards : public ::testing::TestWithParam<RepeatCase> {};

// Pieces of an item that cannot take them (a striker at its last level, an unlocked puck set) still
// count on the item and also pay coins per piece by rarity; any other item's pieces pay nothing.
TEST_P(RepeatedCards, PayCoinsPerPieceByRarityAndStillCountOnTheItem) {
    ChestWorld w;
    const RepeatCase c = GetParam();
    if (c.kind == RewardType::STRIKER_CARDS) {
        if (c.full) MaxStriker(w, c.id);
        else w.Cards(RewardType::STRIKER_CARDS, c.id, 10);
    } else {
        // Puck set 0 unlocks with its first piece, the others with 8.
        w.Cards(RewardType::PUCK_CARDS, c.id, c.full ? 8 : (c.id == 0 ? 0 : 7));
    }
    const auto held = [&] {
        return c.kind == RewardType::STRIKER_CARDS ? w.inventory->FindStriker(c.id)->totalStrikerCards
                                                   : (w.inventory->FindPuck(c.id) ? w.inventory->FindPuck(c.id)->numberOfPuckCards : 0);
    };
    const int cardsBefore = held();
    const int coinsBefore = w.data->revaroPlayerData.coins;
    ChestRewardCard card;
    card.typeOfReward = c.kind;
    card.inventoryRewardId = c.id;
    card.amountOfReward = c.pieces;
    ChestCardReveal::OnRewardsClaim({card}, Chest());
    EXPECT_EQ(ChestCardReveal::RepeatedCoins(0), c.coins);
    EXPECT_EQ(w.data->revaroPlayerData.coins, coinsBefore + c.coins);
    EXPECT_EQ(held(), cardsBefore + c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepeatedCards,
    ::testing::Values(RepeatCase{RewardType::STRIKER_CARDS, 0, true, 3, 30}, RepeatCase{RewardType::STRIKER_CARDS, 1, true, 3, 90},
                      RepeatCase{RewardType::STRIKER_CARDS, 2, true, 2, 100}, RepeatCase{RewardType::STRIKER_CARDS, 2, false, 2, 0},
                      RepeatCase{RewardType::PUCK_CARDS, 0, true, 2, 100}, RepeatCase{RewardType::PUCK_CARDS, 1, true, 2, 200},
                      RepeatCase{RewardType::PUCK_CARDS, 2, true, 1, 200}, RepeatCase{RewardType::PUCK_CARDS, 2, false, 1, 0}));

// The advert card waits for its advert: opening grants everything else, and the advert card alone
// once, however often it is asked.
TEST(RepeatedCards, TheAdvertCardIsGrantedOnlyWhenClaimedAndOnlyOnce) {
    ChestWorld w;
    ChestRewardCard coins;
    coins.amountOfReward = 5;
    ChestRewardCard advert;
    advert.amountOfReward = 7;
    advert.isAdReward = true;
    const int before = w.data->revaroPlayerData.coins;
    ChestCardReveal::OnRewardsClaim({coins, advert}, Chest());
    EXPECT_EQ(w.data->revaroPlayerData.coins, before + 5);
    EXPECT_FALSE(ChestCardReveal::IsGranted(1));
    EXPECT_TRUE(ChestCardReveal::ClaimAdCard());
    EXPECT_FALSE(ChestCardReveal::ClaimAdCard());
    EXPECT_EQ(w.data->revaroPlayerData.coins, before + 12);
}

}  // namespace
