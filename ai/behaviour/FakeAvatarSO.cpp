/*
 * Builds the table of invented opponents by pairing painted pictures with rows of names from a
 * spreadsheet answer. Loading fills the pictures first, registers a handler for the answer and
 * then requests the table; the handler passes the answer to GoogleSheetResponse, which pairs rows
 * and pictures by index. The pictures must be in place before the answer arrives, because their
 * number limits the rows accepted.
 */
#include "ai/behaviour/FakeAvatarSO.h"

#include <string>

#include "ai/behaviour/GoogleSheetFakeAvatarNames.h"
#include "core/GoogleSheetConnection.h"
#include "core/GoogleSheetData.h"
#include "core/Logger.h"
#include "engine/render/RenderSystem.h"
#include "inventory/art/CosmeticArt.h"

namespace Kovra::Verivi {

std::shared_ptr<FakeAvatarSO> FakeAvatarSO::LoadFromAssets() {
    auto table = std::make_shared<FakeAvatarSO>();
    Engine::RenderSystem* rs = Engine::RenderSystem::Current();
    const CosmeticArt art(rs != nullptr ? &rs->art() : nullptr);
    for (int i = 0; i < kPictureCount; ++i) table->fakeAvatarSprites.push_back(art.FakeAvatar(i));
    // The spreadsheet's answer comes through the same package an authoring run asks.
    auto& pending = SpreadsheetPackage::PendingAnswers();
    // Must be registered before the request below. The handler shares ownership of the table, so
    // erasing the entry afterwards also releases that share.
    pending[kTableName] = [table](const DataContainer& answer) { table->GoogleSheetResponse(answer); };
    SpreadsheetPackage::GetTable(kTableName);
    // Without its file the table is never answered, and nothing may be left waiting for it.
    pending.erase(kTableName);
    // Checked right after the request, so the answer has to arrive while GetTable runs.
    if (table->fakeAvatarDataList.empty()) {
        Logger::LogError(std::string("FakeAvatarSO: the ") + kTableName + " table gives no invented opponent");
        return nullptr;
    }
    return table;
}

void FakeAvatarSO::GoogleSheetResponse(const DataContainer& dataContainer) {
    if (dataContainer.QueryType != DataContainer::getTable) return;
    const auto rows = GoogleSheetData<GoogleSheetFakeAvatarNames>::GetData(dataContainer.payload);
    Logger::Log(std::to_string(rows.size()));
    // Refused before anything is cleared: 33 rows against 32 pictures would index past the last
    // picture.
    if (rows.size() > fakeAvatarSprites.size()) {
        Logger::LogError("FakeAvatarSO: " + std::to_string(rows.size()) + " rows but only " +
                         std::to_string(fakeAvatarSprites.size()) + " pictures; the table is kept as it was");
        return;
    }
    fakeAvatarDataList.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GoogleSheetFakeAvatarNames& row = rows[i];
        // Three names are stored for each row, blank ones included.
        fakeAvatarDataList.push_back({fakeAvatarSprites[i], {row.name1, row.name2, row.name3}});
    }
}

}  // namespace Kovra::Verivi
