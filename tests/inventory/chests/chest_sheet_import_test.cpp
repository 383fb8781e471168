/*
 * Feeds spreadsheet rows to ChestSheetImport and checks the tables built from them. ParseRange
 * reads a single cell, while ChestRewards and Items turn a whole sheet into a table. Both take the
 * expected dimensions from the previous table and return nothing when the rows do not fit them;
 * ChestRewards is also checked for the reason it leaves in `error`.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "tools/chest_import/ChestSheetImport.h"

namespace {

using namespace Kovra::Verivi;
using namespace Kovra::Verivi::ChestSystem;

// The hyphen of a pair needs its spaces: "5-10" is refused, while outer spaces, as in " 3 - 4 ",
// are ignored. A lone 7 becomes the range 7 to 7.
TEST(ChestSheetImport, RangeCellsAreAPairOrOneNumber) {
    struct Case {
        const char* cell;
        std::optional<std::pair<int, int>> range;
    };
    for (const Case& c : {Case{"50 - 100", std::pair{50, 100}}, Case{"7", std::pair{7, 7}}, Case{" 3 - 4 ", std::pair{3, 4}},
                          Case{"5-10", std::nullopt}, Case{"", std::nullopt}, Case{"a - 2", std::nullopt}}) {
        const auto range = ChestSheetImport::ParseRange(c.cell);
        ASSERT_EQ(range.has_value(), c.range.has_value()) << c.cell;
        if (range) {
            EXPECT_EQ(std::pair(range->min, range->max), *c.range) << c.cell;
        }
    }
}

// Only the type, the item card count and the two guarantee counts vary. The fixed 30 and 25 come
// back below as the gem chance and the guarantee chance.
GoogleSheetChestRewardData RewardRow(ChestType type, std::string cards, int rare, int epic) {
    return {type, 0, std::move(cards), "10 - 20", 30, "1", "8 - 12", 25, rare, epic};
}

// Blocks of one chest type's rooms: coins at 100, then gems at their chance; card kinds alternate
// from a striker card for the most cards; guarantees only where a count is given.
TEST(ChestSheetImport, RewardRowsFillBlocksOfRoomsPerChestType) {
    ChestRewardRoomWiseData previous;
    previous.totalChests = 2;
    previous.totalRooms = 2;
    // Rows are cut into blocks by position, 2 chests × 2 rooms = 4 rows, and a block takes its
    // type from its first row. Rows 1 and 2 form the bronze chest and rows 3 and 4 the gold one,
    // although rows 2 and 4 name the other type.
    const std::vector<GoogleSheetChestRewardData> rows = {RewardRow(ChestType::BRONZE, "2 - 3", 2, 0),
                                                          RewardRow(ChestType::GOLD, "3", 0, 1),
                                                          RewardRow(ChestType::GOLD, "4 - 5", 3, 2),
                                                          RewardRow(ChestType::BRONZE, "1", 0, 0)};
    std::string error;
    const auto table = ChestSheetImport::ChestRewards(rows, previous, error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->chestWiseRewards.size(), 2u);
    EXPECT_EQ(table->chestWiseRewards[0].chestType, ChestType::BRONZE);
    EXPECT_EQ(table->chestWiseRewards[1].chestType, ChestType::GOLD);
    // Bronze room 1 is therefore the second row: its "3" gives a minimum of 3, and its counts 0
    // and 1 leave only the epic guarantee.
    const RoomWiseRewardData& room1 = table->chestWiseRewards[0].roomWiseRewards.at(1);
    EXPECT_EQ(room1.cardRewards->cardsAmount.min, 3);
    EXPECT_EQ(room1.rareRewards.size(), 1u);
    EXPECT_EQ(room1.rareRewards[0].rarityType, RarityType::EPIC);
    const RoomWiseRewardData& gold0 = table->chestWiseRewards[1].roomWiseRewards.at(0);
    // The row's "4 - 5" allows up to five cards, so five kinds are listed, alternating from a
    // striker card.
    EXPECT_EQ(gold0.cardRewards->rewardCardTypes,
              (std::vector<RewardType>{RewardType::STRIKER_CARDS, RewardType::PUCK_CARDS, RewardType::STRIKER_CARDS,
                                       RewardType::PUCK_CARDS, RewardType::STRIKER_CARDS}));
    ASSERT_EQ(gold0.currencyRewards.size(), 2u);
    EXPECT_EQ(gold0.currencyRewards[0].rewardType, RewardType::COINS);
    EXPECT_EQ(gold0.currencyRewards[0].probability, 100.0f);
    EXPECT_EQ(gold0.currencyRewards[1].probability, 30.0f);
    EXPECT_EQ(gold0.rareRewards.size(), 2u);
    EXPECT_EQ(gold0.rareRewardProbability, 25.0f);

    EXPECT_FALSE(ChestSheetImport::ChestRewards({rows.begin(), rows.begin() + 3}, previous, error));
    EXPECT_NE(error.find("3 rows for 2 chests of 2 rooms"), std::string::npos);
    std::vector<GoogleSheetChestRewardData> bad = rows;
    bad[2].CardDrop = "8 to 12";
    // Emptied so that the match below cannot come from the message of the previous call.
    error.clear();
    EXPECT_FALSE(ChestSheetImport::ChestRewards(bad, previous, error));
    // Rows are numbered from 1 in messages, so index 2 is reported as row 3.
    EXPECT_NE(error.find("row 3 column CardDrop"), std::string::npos) << error;
}

TEST(ChestSheetImport, ItemRowsFormOneRoomPerRunOfARoomName) {
    InventoryRewardData previous;
    previous.totalRooms = 2;
    const std::vector<GoogleSheetInventoryRewardData> rows = {
        {"Street", 0, RewardType::STRIKER_CARDS, 3, RarityType::RARE, 40},
        {"Street", 0, RewardType::PUCK_CARDS, 1, RarityType::STANDARD, 60},
        {"Harbour", 4, RewardType::PUCK_CARDS, 2, RarityType::EPIC, 100},
    };
    std::string error;
    const auto table = ChestSheetImport::Items(rows, previous, error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->roomRewardInfos.size(), 2u);
    // The id comes from the row itself, not from the room's position in the list, which is 1.
    EXPECT_EQ(table->roomRewardInfos[1].roomId, 4);
    EXPECT_EQ(table->roomRewardInfos[1].name, "Harbour");
    const auto& street = table->roomRewardInfos[0].rewardInfos;
    ASSERT_EQ(street.size(), 2u);
    EXPECT_EQ(street[0].rewardType, RewardType::STRIKER_CARDS);
    ASSERT_EQ(street[0].rewardProbabilities.size(), 1u);
    EXPECT_EQ(street[0].rewardProbabilities[0].rewardIndex, 3);
    EXPECT_EQ(street[1].rewardProbabilities.at(0).rewardProbability, 60);
    // Harbour has only a puck row, yet position 0 holds an empty list: a kind without items keeps
    // its place.
    EXPECT_TRUE(table->roomRewardInfos[1].rewardInfos[0].rewardProbabilities.empty());

    // Two runs of names cannot fill three rooms, so the import is refused.
    previous.totalRooms = 3;
    EXPECT_FALSE(ChestSheetImport::Items(rows, previous, error));
}

}  // namespace
