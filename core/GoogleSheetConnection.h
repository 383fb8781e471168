#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/DataContainer.h"
#include "core/ISheetConnection.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Kovra::Verivi {

// One registered table: the asset it refreshes and its name in the spreadsheet.
struct GoogleSheetSO {
    ISheetConnection* scriptableObject = nullptr;
    std::string tableName;
};

// The spreadsheet download package, stood in for by files: a request for a table is answered with
// the row array in tables/sheets/<name>.json under the assets. A table without a file is never
// answered, as a table the spreadsheet lacks would not be.
class SpreadsheetPackage {
public:
    SpreadsheetPackage() = delete;
    using Callback = std::function<void(const DataContainer&)>;

    // Pending answers by table name; an entry goes once its table has been answered.
    static std::map<std::string, Callback>& PendingAnswers();
    static void GetTable(const std::string& tableName);
};

// Asks for every registered table, hands each answer to its asset and, once all are answered,
// opens the menu scene. Only an authoring scene holds one.
class GoogleSheetConnection : public Engine::Component {
public:
    static inline Engine::Ref<GoogleSheetConnection> Instance;

    std::vector<GoogleSheetSO> googleSheetData;

protected:
    void Awake() override;

private:
    Engine::Routine WaitForAnswers();
};

}  // namespace Kovra::Verivi
