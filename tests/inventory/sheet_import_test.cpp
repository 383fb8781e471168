/*
 * Checks the import that turns equipment sheet rows into striker and puck catalogues. The first
 * test builds two rows by hand and looks at the result field by field; the second sends the
 * authored sheets through the same import and compares serialized text, so the order of entries
 * counts as well as their values. The striker import also takes the earlier catalogue, because
 * some fields have no column in the sheet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AssetLocator.h"
#include "core/GoogleSheetData.h"
#include "core/Utility.h"
#include "tools/equipment_import/EquipmentSheetImport.h"

namespace {

using namespace Kovra::Verivi;

TEST(SheetImport, BuildsOneEntryPerRowInRowOrderKeepingWhatTheSheetHasNoColumnFor) {
    StrikerData previous;
    previous.defaultTime = 20;
    previous.timeRange = {20, 30};
    StrikerInfo gem;
    // Matched to a row by itemId: the row with ItemId 4 takes over the gem flag, while the row
    // with ItemId 0 finds no partner and ends up with false.
    gem.itemId = 4;
    gem.canUnlockByGem = true;
    previous.strikerInfos = {gem};
    GoogleSheetStrikerData row;
    row.Name = "Nova";
    row.RarityType = RarityType::EPIC;
    row.ItemId = 4;
    row.IsInShop = true;
    row.BasePrice = 400;
    row.IncreaseInPrice = 200;
    row.InitialPower = 5, row.InitialAimLength = 4, row.InitialTimeOfShot = 4;
    row.FinalPower = 10, row.FinalAimLength = 9, row.FinalTimeOfShot = 9;
    row.CardsToUnlock = 40;
    row.CardsToUpgrade = 20;
    GoogleSheetStrikerData other = row;
    other.ItemId = 0;
    other.Name = "Classic";

    // The rows run 4 then 0, so a result sorted by id would put Classic first and fail the name
    // check.
    const StrikerData data = EquipmentSheetImport::Strikers({row, other}, previous);
    ASSERT_EQ(data.strikerInfos.size(), 2u);
    const StrikerInfo& s = data.strikerInfos[0];
    EXPECT_EQ(s.name, "Nova");
    EXPECT_EQ(s.rarityType, RarityType::EPIC);
    EXPECT_EQ(s.initialStats, StrikerStats::Of(5, 4, 4));
    EXPECT_EQ(s.finalStats, StrikerStats::Of(10, 9, 9));
    // 600 is the base price of 400 plus one increase of 200.
    EXPECT_EQ(s.GetUpgradePrice(2), 600);
    EXPECT_EQ(s.numberOfRequiredCardsToUnlockStriker, 40);
    EXPECT_EQ(s.numberOfRequiredCardsToUpgradeStriker, 20);
    EXPECT_TRUE(s.canUnlockByGem);
    EXPECT_FALSE(data.strikerInfos[1].canUnlockByGem);
    EXPECT_FLOAT_EQ(data.timeRange.y, 30.0f);
    EXPECT_FLOAT_EQ(data.defaultTime, 20.0f);
}

// The authored sheets and the shipped catalogue are the same data.
TEST(SheetImport, TheAuthoredSheetsGiveTheShippedCatalogue) {
    const auto strikersText = AssetLocator::ReadText("inventory/strikers.json");
    const auto pucksText = AssetLocator::ReadText("inventory/pucks.json");
    const auto strikerRows = AssetLocator::ReadText("inventory/sheets/Strikers.json");
    const auto puckRows = AssetLocator::ReadText("inventory/sheets/Pucks.json");
    ASSERT_TRUE(strikersText && pucksText && strikerRows && puckRows);
    const auto shipped = Utility::DeserializeObject<StrikerData>(*strikersText);
    const auto shippedPucks = Utility::DeserializeObject<PucksData>(*pucksText);
    ASSERT_TRUE(shipped && shippedPucks);
    const auto rows = GoogleSheetData<GoogleSheetStrikerData>::GetData(*strikerRows);
    ASSERT_EQ(rows.size(), shipped->strikerInfos.size());
    // The shipped catalogue also serves as the previous one, so fields without a column agree and
    // a mismatch points to a sheet column.
    EXPECT_EQ(Utility::SerializeObject(EquipmentSheetImport::Strikers(rows, *shipped)), Utility::SerializeObject(*shipped));
    EXPECT_EQ(Utility::SerializeObject(EquipmentSheetImport::Pucks(GoogleSheetData<PuckInfo>::GetData(*puckRows))),
              Utility::SerializeObject(*shippedPucks));
}

}  // namespace
