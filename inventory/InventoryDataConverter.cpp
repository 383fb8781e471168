/*
 * Carries the player's inventory between its stored JSON text and the live lists of the inventory
 * manager. Loading picks the text to use, parses it, moves the two lists into the manager and then
 * has the manager set up its entries; saving goes the other way by turning the manager's lists
 * into text. Damage is contained at two levels: a bad entry is dropped alone, while text that is
 * not a JSON object gives an empty inventory.
 */
#include "inventory/InventoryDataConverter.h"

#include "core/DataManager.h"
#include "core/Logger.h"
#include "core/NeighbourCalls.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonUtility.h"
#include "inventory/InventoryManager.h"

namespace Orlek::Verivi::InventorySystem {

using Kovra::Verivi::DataManager;
using Kovra::Verivi::Logger;

// With no manager the record stays empty, so the result is the JSON of an empty inventory and not
// an empty string.
std::string InventoryDataConverter::ConvertInventory() {
    InventoryPlayerData record;
    if (const InventoryManager* manager = InventoryManager::Instance.get()) {
        record.strikerInventoryInfos = manager->strikerInventoryInfos;
        record.puckInventoryInfos = manager->puckInventoryInfos;
    }
    return Engine::JsonUtility::ToJson(record);
}

namespace {

// Reads every entry of the list under `key` that has the entry's form; the others are logged and
// left out, so one damaged entry costs only itself.
template <class Entry>
std::vector<Entry> ReadEntries(const Engine::Json& tree, const char* key) {
    std::vector<Entry> entries;
    const Engine::Json* list = Engine::JsonDocument::Find(tree, key, false);
    // A missing or null list is taken as empty without a log; only a value of the wrong kind is
    // reported.
    if (list == nullptr || list->is_null()) return entries;
    if (!list->is_array()) {
        Logger::LogError(std::string("InventoryDataConverter: ") + key + " is not a list; it starts empty");
        return entries;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Each entry gets its own reader, so the error logged belongs to that entry alone. The
        // index logged is the place in the stored list: if the second of three entries is damaged,
        // entry 1 is reported and two are returned.
        Engine::JsonReader<Engine::JsonForm::Engine> reader;
        Entry entry;
        if (reader.Read((*list)[i], entry)) {
            entries.push_back(std::move(entry));
        } else {
            Logger::LogError(std::string("InventoryDataConverter: dropped entry ") + std::to_string(i) + " of " + key +
                             ": " + reader.Error());
        }
    }
    return entries;
}

}  // namespace

// Empty text is a valid empty inventory, as is "{}". Nothing is returned only for text that does
// not parse or whose root is not an object, such as "[]".
std::optional<InventoryPlayerData> InventoryDataConverter::Parse(const std::string& text) {
    if (text.empty()) return InventoryPlayerData{};
    Engine::Json tree;
    std::string error;
    if (!Engine::JsonDocument::Parse(text, tree, error) || !tree.is_object()) return std::nullopt;
    InventoryPlayerData record;
    record.strikerInventoryInfos = ReadEntries<StrikerInventoryInfo>(tree, "strikerInventoryInfos");
    record.puckInventoryInfos = ReadEntries<PuckInventoryInfo>(tree, "puckInventoryInfos");
    return record;
}

void InventoryDataConverter::ConvertInventory(const std::string& text) {
    Kovra::Verivi::NeighbourCalls::Note("InventoryDataConverter.ConvertInventory");
    DataManager* data = DataManager::Instance.get();
    std::string inventory = text;
    if (data != nullptr) {
        // Text already in the player record wins, and the argument is used only to fill an empty
        // record. The record is filled before the manager is looked up, so the text is kept even
        // when there is no manager to load it into.
        if (data->revaroPlayerData.inventoryData.empty()) data->revaroPlayerData.inventoryData = text;
        inventory = data->revaroPlayerData.inventoryData;
    }
    InventoryManager* manager = InventoryManager::Instance.get();
    if (manager == nullptr) return;
    std::optional<InventoryPlayerData> record = Parse(inventory);
    if (!record) {
        Logger::LogError("InventoryDataConverter: the stored inventory cannot be read; it starts empty");
        // Puts an empty record in place, so the manager's old lists are still replaced below.
        record.emplace();
    }
    manager->strikerInventoryInfos = std::move(record->strikerInventoryInfos);
    manager->puckInventoryInfos = std::move(record->puckInventoryInfos);
    // Must follow both assignments, since the entries are to be set up from the new lists.
    manager->InitEntries();
}

void InventoryDataConverter::SetInventoryData() {
    if (const InventoryManager* manager = InventoryManager::Instance.get()) manager->SetInventoryData();
}

}  // namespace Orlek::Verivi::InventorySystem
