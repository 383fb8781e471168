/*
 * Refreshes table assets from spreadsheet answers, then opens the menu scene. Awake files a
 * callback for each asset under its table name and asks for the table; GetTable answers within
 * that same call and removes the entry. The pending map is therefore the only record of progress,
 * and WaitForAnswers checks it once a frame until it is empty.
 */
#include "core/GoogleSheetConnection.h"

#include "core/AssetLocator.h"
#include "core/Constants.h"
#include "core/Logger.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"

namespace Kovra::Verivi {

std::map<std::string, SpreadsheetPackage::Callback>& SpreadsheetPackage::PendingAnswers() {
    static std::map<std::string, Callback> pending;
    return pending;
}

void SpreadsheetPackage::GetTable(const std::string& tableName) {
    auto& pending = PendingAnswers();
    const auto it = pending.find(tableName);
    if (it == pending.end()) return;
    const auto rows = AssetLocator::ReadText("tables/sheets/" + tableName + ".json");
    if (!rows) return;
    // The callback is moved out and its entry erased before it runs, so it may register a new
    // request under the same name without that being erased.
    const Callback callback = std::move(it->second);
    pending.erase(it);
    callback(DataContainer{std::string(DataContainer::getTable), *rows});
}

void GoogleSheetConnection::Awake() {
    Instance = Engine::Ref<GoogleSheetConnection>(this);
    for (const auto& sheet : googleSheetData) {
        if (sheet.scriptableObject == nullptr) continue;
        if (SpreadsheetPackage::PendingAnswers().count(sheet.tableName) != 0) {
            Logger::LogError("GoogleSheetConnection: table " + sheet.tableName + " is registered twice");
        }
        ISheetConnection* asset = sheet.scriptableObject;
        // Registered before the request, because GetTable ignores a name that has no pending
        // entry.
        SpreadsheetPackage::PendingAnswers()[sheet.tableName] = [asset](const DataContainer& answer) {
            asset->GoogleSheetResponse(answer);
        };
        SpreadsheetPackage::GetTable(sheet.tableName);
    }
    // Started after the loop, since an empty map counts as everything answered.
    StartCoroutine(WaitForAnswers());
}

Engine::Routine GoogleSheetConnection::WaitForAnswers() {
    while (!SpreadsheetPackage::PendingAnswers().empty()) co_await Engine::NextFrame{};
    Engine::SceneManager::LoadSceneAsync(std::string(Constants::SCENE_UI));
}

}  // namespace Kovra::Verivi
