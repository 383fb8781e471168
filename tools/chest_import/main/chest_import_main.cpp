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
#include <string>

#include "core/AssetLocator.h"
#include "core/GoogleSheetData.h"
#include "core/RoomData.h"
#include "core/Utility.h"
#include "inventory/chests/ChestTableValidator.h"
#include "inventory/chests/ChestTables.h"
#include "tools/chest_import/ChestSheetImport.h"

namespace {

using namespace Kovra::Verivi;
using namespace Kovra::Verivi::ChestSystem;

// The assets' text at a path below the folder; the tool stops when it is missing.
std::string Read(const std::string& relative) {
    // Depends on main having pointed the lookup at the given folder. Exiting here spares callers a
    // check, and Import does all its sheet reads before it opens the output, so a missing sheet
    // leaves the old file untouched.
    auto text = AssetLocator::ReadText(relative);
    if (!text) std::exit(1);
    return std::move(*text);
}

int Check() {
    // Loaded first because the validator is given the number of rooms as well as the tables.
    const auto rooms = RoomData::LoadFromAssets();
    if (!rooms) {
        std::cerr << "the room table cannot be read\n";
        return 1;
    }
    const auto tables = Utility::DeserializeObject<ChestTables>(Read(ChestTables::ASSET));
    if (!tables) {
        std::cerr << ChestTables::ASSET << " cannot be read\n";
        return 1;
    }
    const auto faults = ChestTableValidator::Check(*tables, static_cast<int>(rooms->rooms.size()));
    // Faults go to the error stream one per line, the verdict to standard output.
    for (const std::string& fault : faults) std::cerr << fault << "\n";
    std::cout << (faults.empty() ? "chest tables: ok" : "chest tables: faults found") << "\n";
    return faults.empty() ? 0 : 1;
}

// Row appears in no parameter, so callers must name it; Table and Import are deduced. The same
// table serves as the import's `previous` and as its destination.
template <class Row, class Table, class Import>
bool ImportSheet(const char* name, Table& table, Import import) {
    std::string error;
    const std::string sheet = std::string("inventory/chests/sheets/") + name + ".json";
    auto rebuilt = import(GoogleSheetData<Row>::GetData(Read(sheet)), table, error);
    if (!rebuilt) {
        std::cerr << name << ": " << error << "\n";
        return false;
    }
    // Reached only on success, so a refused sheet leaves the table as it was.
    table = std::move(*rebuilt);
    return true;
}

int Import(const std::filesystem::path& assets) {
    const auto file = assets / ChestTables::ASSET;
    // The existing file must be readable even for a full rebuild, because each import takes its
    // chest and room totals from the table it replaces.
    auto tables = Utility::DeserializeObject<ChestTables>(Read(ChestTables::ASSET));
    if (!tables) {
        std::cerr << ChestTables::ASSET << " cannot be read; its chest types and totals are needed\n";
        return 1;
    }
    ChestTables& t = *tables;
    bool ok = true;
    // The call stands left of `&& ok` so that it runs even after an earlier failure, and one run
    // reports every refused sheet. Swapping the operands would stop at the first.
    ok = ImportSheet<GoogleSheetChestRewardData>("ChestRewards", t.chestRewardsData, ChestSheetImport::ChestRewards) && ok;
    ok = ImportSheet<GoogleSheetChestRewardData>("ShopChestRewards", t.shopChestRewardData, ChestSheetImport::ChestRewards) && ok;
    ok = ImportSheet<GoogleSheetChestRewardData>("AdPassChestRewards", t.adPassAndWinChestRewardData,
                                                 ChestSheetImport::ChestRewards) && ok;
    ok = ImportSheet<GoogleSheetChestRewardData>("FirstWinChestRewards", t.firstWinChestRewardData,
                                                 ChestSheetImport::ChestRewards) && ok;
    ok = ImportSheet<GoogleSheetAdCardRewardData>("AdCardRewards", t.chestAdCardRewardData, ChestSheetImport::AdCards) && ok;
    ok = ImportSheet<GoogleSheetInventoryRewardData>("ChestItems", t.chestInventoryRewardData, ChestSheetImport::Items) && ok;
    ok = ImportSheet<GoogleSheetInventoryRewardData>("ShopChestItems", t.shopChestInventoryRewardData,
                                                     ChestSheetImport::Items) && ok;
    ok = ImportSheet<GoogleSheetInventoryRewardData>("AdPassChestItems", t.adPassAndWinChestInventoryRewardData,
                                                     ChestSheetImport::Items) && ok;
    ok = ImportSheet<GoogleSheetInventoryRewardData>("FirstWinChestItems", t.firstWinChestInventoryRewardData,
                                                     ChestSheetImport::Items) && ok;
    // Nothing is written unless all nine sheets were accepted, which keeps the file from mixing
    // new and old tables.
    if (!ok) return 1;
    // Truncates the old file, so everything taken from it must already be in `t`.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Utility::SerializeObject(t) << "\n";
    // A file that could not be opened is also caught here, since writing to such a stream leaves
    // it failed.
    if (!out) {
        std::cerr << "cannot write " << file << "\n";
        return 1;
    }
    // Check reads this same file back, so the buffered text has to reach it first.
    out.close();
    // The exit code comes from the file just written; if it breaks a limit the tool returns 1 with
    // the new file already in place.
    return Check();
}

}  // namespace

int main(int argc, char** argv) {
    const bool import = argc == 3 && std::string(argv[1]) == "import";
    // The count is tested first, so argv[1] is read only when it exists. Wrong usage returns 2,
    // apart from the 1 used for faults in the tables.
    if (argc != 3 || (!import && std::string(argv[1]) != "check")) {
        std::cerr << "usage: chest_import_tool import|check ASSETS_DIR\n";
        return 2;
    }
    // Every table is read through the game's own asset lookup, pointed at the folder given.
    setenv("VERIVI_ASSETS", argv[2], 1);
    return import ? Import(argv[2]) : Check();
}
