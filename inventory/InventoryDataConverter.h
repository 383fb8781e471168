#pragma once

#include <optional>
#include <string>

#include "inventory/records/InventoryPlayerData.h"

namespace Orlek::Verivi::InventorySystem {

// The inventory's stored form: the engine JSON of both lists, kept as text in the progress
// record's `inventoryData`.
class InventoryDataConverter {
public:
    InventoryDataConverter() = delete;

    static constexpr char DATA_SEPERATOR = '@';
    static constexpr char INFO_SEPERATOR = '&';
    static constexpr char INFO_FIELD_SEPERATOR = '$';
    static constexpr char INFO_FIELD_VALUE_SEPERATOR = '#';

    // The stored form of the inventory manager's lists (empty lists without a manager).
    static std::string ConvertInventory();
    // The load at start-up: a record without an inventory takes `text`; the record's inventory is
    // then read into the manager and every entry derived again. Text that is not an inventory
    // leaves the lists empty (logged); an entry that cannot be used is dropped (logged) and the
    // rest loads.
    static void ConvertInventory(const std::string& text);
    // Reads a stored form; nothing when the text is not one.
    static std::optional<InventoryPlayerData> Parse(const std::string& text);
    // Writes the manager's lists into the record and saves it.
    static void SetInventoryData();
};

}  // namespace Orlek::Verivi::InventorySystem
