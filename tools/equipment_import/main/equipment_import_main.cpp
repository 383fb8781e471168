// The equipment catalogue's authoring tool.
//   equipment_import_tool import ASSETS_DIR   rebuilds inventory/strikers.json and pucks.json from
//                                             inventory/sheets/Strikers.json and Pucks.json
//   equipment_import_tool check ASSETS_DIR    checks every inventory table against its limits
// Both exit with 1 and name the fault when a table cannot be read or breaks a limit.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/GoogleSheetData.h"
#include "core/Utility.h"
#include "inventory/CosmeticsCatalogue.h"
#include "inventory/EquipmentCatalogue.h"
#include "tools/equipment_import/EquipmentSheetImport.h"

namespace {

using namespace Kovra::Verivi;
using Orlek::Verivi::InventorySystem::EquipmentCatalogue;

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

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << "\n";
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        std::exit(1);
    }
}

// Every table through the loaders the game uses, so the tool and the game agree on the limits.
int Check(const std::filesystem::path& assets) {
    setenv("VERIVI_ASSETS", assets.c_str(), 1);
    const auto strikers = EquipmentCatalogue::LoadStrikers();
    const auto pucks = EquipmentCatalogue::LoadPucks();
    bool ok = strikers && pucks && EquipmentCatalogue::LoadShop(*strikers, *pucks).has_value();
    ok = CosmeticsCatalogue::LoadFromAssets().has_value() && ok;
    std::cout << (ok ? "inventory tables: ok" : "inventory tables: faults found") << "\n";
    return ok ? 0 : 1;
}

int Import(const std::filesystem::path& assets) {
    const auto folder = assets / "inventory";
    const auto strikerRows = GoogleSheetData<GoogleSheetStrikerData>::GetData(Read(folder / "sheets" / "Strikers.json"));
    const auto puckRows = GoogleSheetData<PuckInfo>::GetData(Read(folder / "sheets" / "Pucks.json"));
    std::cout << strikerRows.size() << " striker rows, " << puckRows.size() << " puck rows\n";
    const auto previous = Utility::DeserializeObject<StrikerData>(Read(folder / "strikers.json"));
    if (!previous) {
        std::cerr << "inventory/strikers.json cannot be read; its ranges and defaults are needed\n";
        return 1;
    }
    Write(folder / "strikers.json", Utility::SerializeObject(EquipmentSheetImport::Strikers(strikerRows, *previous)));
    Write(folder / "pucks.json", Utility::SerializeObject(EquipmentSheetImport::Pucks(puckRows)));
    return Check(assets);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc != 3 || (command != "import" && command != "check")) {
        std::cerr << "usage: equipment_import_tool import|check ASSETS_DIR\n";
        return 2;
    }
    return command == "import" ? Import(argv[2]) : Check(argv[2]);
}
