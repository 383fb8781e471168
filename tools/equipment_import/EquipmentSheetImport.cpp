/*
 * Maps sheet rows to catalogue entries field by field. Strikers starts from the previous data and
 * replaces only its list, whereas Pucks starts from an empty record, so nothing of an earlier puck
 * table survives.
 */
#include "tools/equipment_import/EquipmentSheetImport.h"

namespace Kovra::Verivi {

StrikerData EquipmentSheetImport::Strikers(const std::vector<GoogleSheetStrikerData>& rows, const StrikerData& previous) {
    StrikerData data = previous;
    data.strikerInfos.clear();
    for (const GoogleSheetStrikerData& row : rows) {
        StrikerInfo& s = data.strikerInfos.emplace_back();
        s.name = row.Name;
        s.rarityType = row.RarityType;
        s.itemId = row.ItemId;
        s.strikerBasePrice = row.BasePrice;
        s.strikerUpgradeIncreasePrice = row.IncreaseInPrice;
        // The sheet's three columns per level are combined by StrikerStats::Of, in the order
        // power, aim length, time of shot.
        s.initialStats = StrikerStats::Of(row.InitialPower, row.InitialAimLength, row.InitialTimeOfShot);
        s.finalStats = StrikerStats::Of(row.FinalPower, row.FinalAimLength, row.FinalTimeOfShot);
        s.numberOfRequiredCardsToUnlockStriker = row.CardsToUnlock;
        s.numberOfRequiredCardsToUpgradeStriker = row.CardsToUpgrade;
        // Looks in `previous` because the copy's list was cleared above. An id not found there
        // keeps the default flag.
        if (const StrikerInfo* before = previous.Find(row.ItemId)) s.canUnlockByGem = before->canUnlockByGem;
    }
    return data;
}

PucksData EquipmentSheetImport::Pucks(const std::vector<PuckInfo>& rows) {
    PucksData data;
    for (const PuckInfo& row : rows) {
        PuckInfo& p = data.puckInfos.emplace_back();
        p.name = row.name;
        p.rarityType = row.rarityType;
        p.itemId = row.itemId;
        p.numberOfCardsRequiredToUnlockPuck = row.numberOfCardsRequiredToUnlockPuck;
    }
    return data;
}

}  // namespace Kovra::Verivi
