/*
 * Loads the striker, puck set and shop tables from JSON in two stages: the text is read into a
 * table, then its limits are checked, and a table with even one fault is withheld whole. The shop
 * table refers to strikers and puck sets by id, so those two tables must be loaded first and are
 * passed in for its check. The loaders keep nothing between calls.
 */
#include "inventory/EquipmentCatalogue.h"

#include <string>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "inventory/records/CatalogueValidator.h"

namespace Orlek::Verivi::InventorySystem {

namespace {

using Kovra::Verivi::AssetLocator;
using Kovra::Verivi::CatalogueValidator;
using Kovra::Verivi::Logger;
using Kovra::Verivi::PucksData;
using Kovra::Verivi::StrikerData;

// An empty result means either that there was no text or that it did not parse; only the second is
// logged here.
template <class Table>
std::optional<Table> Read(const char* file) {
    const auto text = AssetLocator::ReadText(file);
    if (!text) return std::nullopt;
    auto table = Kovra::Verivi::Utility::DeserializeObject<Table>(*text);
    if (!table) Logger::LogError(std::string("EquipmentCatalogue: ") + file + " cannot be read");
    return table;
}

// Logs every fault instead of stopping at the first, so one run shows all that is wrong with a
// table. Each fault is worded to read on from the file's name.
bool Usable(const char* file, const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) Logger::LogError(std::string("EquipmentCatalogue: ") + file + " " + fault);
    return faults.empty();
}

}  // namespace

std::optional<StrikerData> EquipmentCatalogue::LoadStrikers() {
    constexpr const char* kFile = "inventory/strikers.json";
    auto data = Read<StrikerData>(kFile);
    // The test for an empty result must come first, because the check dereferences it.
    if (!data || !Usable(kFile, CatalogueValidator::CheckStrikers(*data))) return std::nullopt;
    return data;
}

std::optional<PucksData> EquipmentCatalogue::LoadPucks() {
    constexpr const char* kFile = "inventory/pucks.json";
    auto data = Read<PucksData>(kFile);
    if (!data || !Usable(kFile, CatalogueValidator::CheckPucks(*data))) return std::nullopt;
    return data;
}

std::optional<EquipmentShopTable> EquipmentCatalogue::LoadShop(const StrikerData& strikers, const PucksData& pucks) {
    constexpr const char* kFile = "inventory/shop.json";
    auto table = Read<EquipmentShopTable>(kFile);
    if (!table) return std::nullopt;
    std::vector<std::string> faults = CatalogueValidator::CheckUnlockCosts(table->strikerUnlockCost);
    // An id is looked up only in the list of its own type, and a type that is neither striker nor
    // puck counts as unknown.
    const auto known = [&](EquipmentType type, int id) {
        return type == EquipmentType::STRIKER ? strikers.Find(id) != nullptr
                                              : type == EquipmentType::PUCK && pucks.Find(id) != nullptr;
    };
    // Faults add up: an entry with an unknown item that also asks for 0 adverts gives two.
    for (const AdEquipmentRewardData& entry : table->adEquipment.adEquipmentRewardDatas) {
        if (!known(entry.equipmentType, entry.equipmentIndex))
            faults.push_back("has an advert item that is not in the catalogue: " + std::to_string(entry.equipmentIndex));
        if (entry.numberOfAdsToWatch <= 0) faults.push_back("has an advert item that needs no advert");
    }
    for (const StrikerInventoryInfo& entry : table->defaultInventory.strikerInventoryInfos)
        if (!known(EquipmentType::STRIKER, entry.strikerId)) faults.push_back("starts a player with an unknown striker");
    for (const PuckInventoryInfo& entry : table->defaultInventory.puckInventoryInfos)
        if (!known(EquipmentType::PUCK, entry.puckId)) faults.push_back("starts a player with an unknown puck set");
    if (!Usable(kFile, faults)) return std::nullopt;
    return table;
}

}  // namespace Orlek::Verivi::InventorySystem
