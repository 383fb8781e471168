#pragma once

#include <string>
#include <vector>

#include "inventory/records/StrikerData.h"

namespace Kovra::Verivi {

// One row of the striker spreadsheet, its columns in sheet order.
struct GoogleSheetStrikerData {
    std::string Name;
    ::Kovra::Verivi::RarityType RarityType = ::Kovra::Verivi::RarityType::STANDARD;
    int ItemId = 0;
    bool IsInShop = false;
    int BasePrice = 0;
    int IncreaseInPrice = 0;
    int InitialPower = 0, InitialAimLength = 0, InitialTimeOfShot = 0;
    int FinalPower = 0, FinalAimLength = 0, FinalTimeOfShot = 0;
    int CardsToUnlock = 0;
    int CardsToUpgrade = 0;

    template <class V>
    void Reflect(V& v) {
        v("Name", Name);
        v("RarityType", RarityType);
        v("ItemId", ItemId);
        v("IsInShop", IsInShop);
        v("BasePrice", BasePrice);
        v("IncreaseInPrice", IncreaseInPrice);
        v("InitialPower", InitialPower);
        v("InitialAimLength", InitialAimLength);
        v("InitialTimeOfShot", InitialTimeOfShot);
        v("FinalPower", FinalPower);
        v("FinalAimLength", FinalAimLength);
        v("FinalTimeOfShot", FinalTimeOfShot);
        v("CardsToUnlock", CardsToUnlock);
        v("CardsToUpgrade", CardsToUpgrade);
    }
};

// The spreadsheet's row rules: one catalogue entry per row, in row order.
class EquipmentSheetImport {
public:
    EquipmentSheetImport() = delete;

    // The striker list is rebuilt from the rows; the ranges, defaults and the hand-set gem flag
    // (by id) are kept from `previous`, as the sheet has no columns for them. The shop column is
    // read and dropped.
    static StrikerData Strikers(const std::vector<GoogleSheetStrikerData>& rows, const StrikerData& previous);
    // Name, rarity, id and unlock cards from each row; nothing else.
    static PucksData Pucks(const std::vector<PuckInfo>& rows);
};

}  // namespace Kovra::Verivi
