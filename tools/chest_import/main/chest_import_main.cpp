// The chest tables' authoring tool.
//   chest_import_tool import ASSETS_DIR   rebuilds inventory/chests/chest_tables.json from the sheets
//                                         in inventory/chests/sheets/, keeping the hand-set chest
//                                         types, prices, cycle and capacity of the file
//   chest_import_tool check ASSETS_DIR    checks chest_tables.json against the draw's limits
// Both exit with 1 and name the fault when a table cannot be read or breaks a limit.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/GoogleSheetData.h"
#include "core/RoomData.h"
#include "core/Utility.h"
#include "inventory/chests/ChestTableValidator.h"
#include "inventory/chests/ChestTables.h"
#include "tools/chest_import/ChestSheetImport.h"

namespace {

using namespace Kovra::Verivi;
using namespace Kovra::Verivi::ChestSystem;

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        std::exit(1);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Check(const std::filesystem::path& assets) {
    setenv("VERIVI_ASSETS", assets.c_str(), 1);
    const auto rooms = RoomData::LoadFromAssets();
    if (!rooms) {
        std::cerr << "the room table cannot be read\n";
        return 1;
    }
    const auto tables = Utility::DeserializeObject<ChestTables>(Read(assets / ChestTables::ASSET));
    if (!tables) {
        std::cerr << ChestTables::ASSET << " cannot be read\n";
        return 1;
    }
    const auto faults = ChestTableValidator::Check(*tables, static_cast<int>(rooms->rooms.size()));
    for (const std::string& fault : faults) std::cerr << fault << "\n";
    std::cout << (faults.empty() ? "chest tables: ok" : "chest tables: faults found") << "\n";
    return faults.empty() ? 0 : 1;
}

template <class Row, class Table, class Import>
bool ImportSheet(const std::filesystem::path& sheets, const char* name, Table& table, Import import) {
    std::string error;
    auto rebuilt = import(GoogleSheetData<Row>::GetData(Read(sheets / (std::string(name) + ".json"))), table, error);
    if (!rebuilt) {
        std::cerr << name << ": " << error << "\n";
        return false;
    }
    table = std::move(*rebuilt);
    return true;
}

int Import(const std::filesystem::path& assets) {
    const auto file = assets / ChestTables::ASSET;
    auto tables = Utility::DeserializeObject<ChestTables>(Read(file));
    if (!tables) {
        std::cerr << ChestTables::ASSET << " cannot be read; its chest types and totals are needed\n";
        return 1;
    }
    const auto sheets = file.parent_path() / "sheets";
    ChestTables& t = *tables;
    bool ok = true;
    ok = ImportSheet<GoogleSheetChestRewardData>(sheets, "ChestRewards", t.chestRewardsData, ChestSheetImport::ChestRewards) && ok;
    ok = ImportSheet<GoogleSheetChestRewardData>(sheets, "ShopChestRewards", t.shopChestRewardData, ChestSheetImport::ChestRewards) && ok;
    ok = ImportSheet<GoogleSheetChestRewardData>(sheets, "AdPassChestRewards", t.adPassAndWinChestRewardData,
                                                 ChestSheetImport::ChestRewards) && ok;
    ok = ImportSheet<GoogleSheetChestRewardData>(sheets, "FirstWinChestRewards", t.firstWinChestRewardData,
                                                 ChestSheetImport::ChestRewards) && ok;
    ok = ImportSheet<GoogleSheetAdCardRewardData>(sheets, "AdCardRewards", t.chestAdCardRewardData, ChestSheetImport::AdCards) && ok;
    ok = ImportSheet<GoogleSheetInventoryRewardData>(sheets, "ChestItems", t.chestInventoryRewardData, ChestSheetImport::Items) && ok;
    ok = ImportSheet<GoogleSheetInventoryRewardData>(sheets, "ShopChestItems", t.shopChestInventoryRewardData,
                                                     ChestSheetImport::Items) && ok;
    ok = ImportSheet<GoogleSheetInventoryRewardData>(sheets, "AdPassChestItems", t.adPassAndWinChestInventoryRewardData,
                                                     ChestSheetImport::Items) && ok;
    ok = ImportSheet<GoogleSheetInventoryRewardData>(sheets, "FirstWinChestItems", t.firstWinChestInventoryRewardData,
                                                     ChestSheetImport::Items) && ok;
    if (!ok) return 1;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Utility::SerializeObject(t) << "\n";
    if (!out) {
        std::cerr << "cannot write " << file << "\n";
        return 1;
    }
    out.close();
    return Check(assets);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc != 3 || (command != "import" && command != "check")) {
        std::cerr << "usage: chest_import_tool import|check ASSETS_DIR\n";
        return 2;
    }
    return command == "import" ? Import(argv[2]) : Check(argv[2]);
}
