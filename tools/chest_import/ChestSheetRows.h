/*
 * Plain records for the rows of the chest sheets, one struct per sheet layout. Each struct's
 * Reflect hands a visitor every column name together with a reference to its field, so one
 * template serves any visitor that accepts such pairs. Range columns stay as text here and are
 * parsed by the import.
 */
#pragma once

#include <string>

#include "core/RewardType.h"
#include "inventory/records/ChestType.h"
#include "inventory/records/RarityType.h"

namespace Kovra::Verivi::ChestSystem {

// One row of a chest reward sheet: one room of one chest type. Range cells are "a - b" or a
// single number.
struct GoogleSheetChestRewardData {
    ::Kovra::Verivi::ChestSystem::ChestType ChestType = ::Kovra::Verivi::ChestSystem::ChestType::NONE;
    // The chest reward import places a room by its row's position in the block, not by this id, so
    // the order of rows matters.
    int RoomId = 0;
    std::string TotalRewards;
    std::string Coin;
    int GemProb = 0;
    std::string GemDrop;
    std::string CardDrop;
    int GuaranteeProb = 0;
    int RareCard = 0;
    int EpicCard = 0;

    // The quoted names are the keys the visitor sees; renaming one changes the sheet format even
    // if the field keeps its name.
    template <class V>
    void Reflect(V& v) {
        v("ChestType", ChestType);
        v("RoomId", RoomId);
        v("TotalRewards", TotalRewards);
        v("Coin", Coin);
        v("GemProb", GemProb);
        v("GemDrop", GemDrop);
        v("CardDrop", CardDrop);
        v("GuaranteeProb", GuaranteeProb);
        v("RareCard", RareCard);
        v("EpicCard", EpicCard);
    }
};

// One row of the advert card sheet.
struct GoogleSheetAdCardRewardData {
    ::Kovra::Verivi::ChestSystem::ChestType ChestName = ::Kovra::Verivi::ChestSystem::ChestType::NONE;
    // As in the chest reward rows, position in the block decides the room.
    int RoomId = 0;
    int CoinProb = 0;
    std::string Coins;
    int GemProb = 0;
    std::string Gems;
    int StrikerProb = 0;
    std::string StrikerPieces;
    int PuckProb = 0;
    std::string PuckPieces;

    template <class V>
    void Reflect(V& v) {
        v("ChestName", ChestName);
        v("RoomId", RoomId);
        v("CoinProb", CoinProb);
        v("Coins", Coins);
        v("GemProb", GemProb);
        v("Gems", Gems);
        v("StrikerProb", StrikerProb);
        v("StrikerPieces", StrikerPieces);
        v("PuckProb", PuckProb);
        v("PuckPieces", PuckPieces);
    }
};

// One item of a room's item sheet.
struct GoogleSheetInventoryRewardData {
    // Adjacent rows with the same name form one room; the room's id is taken from the first of
    // them.
    std::string RoomName;
    int RoomId = 0;
    // The import files any value other than STRIKER_CARDS under puck cards.
    RewardType Type = RewardType::STRIKER_CARDS;
    int ItemId = 0;
    RarityType Rarity = RarityType::STANDARD;
    int Probability = 0;

    template <class V>
    void Reflect(V& v) {
        v("RoomName", RoomName);
        v("RoomId", RoomId);
        v("Type", Type);
        v("ItemId", ItemId);
        v("Rarity", Rarity);
        v("Probability", Probability);
    }
};

}  // namespace Kovra::Verivi::ChestSystem
