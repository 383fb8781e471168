/*
 * Reads the chest table asset, turns it into a ChestTables and lets ChestTableValidator judge it
 * before anyone gets it. The result is all or nothing: a single fault rejects the whole set.
 */
#include "inventory/chests/ChestTables.h"

#include <string>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "inventory/chests/ChestTableValidator.h"

namespace Kovra::Verivi::ChestSystem {

std::optional<ChestTables> ChestTables::LoadFromAssets(int roomsInUse) {
    const auto text = AssetLocator::ReadText(ASSET);
    if (!text) return std::nullopt;
    auto tables = Utility::DeserializeObject<ChestTables>(*text);
    if (!tables) {
        Logger::LogError(std::string("ChestTables: ") + ASSET + " cannot be read");
        return std::nullopt;
    }
    const std::vector<std::string> faults = ChestTableValidator::Check(*tables, roomsInUse);
    // Every fault is logged before the set is turned down, so one run shows all that the validator
    // found.
    for (const std::string& fault : faults) Logger::LogError(std::string("ChestTables: ") + ASSET + ": " + fault);
    if (!faults.empty()) return std::nullopt;
    return tables;
}

}  // namespace Kovra::Verivi::ChestSystem
