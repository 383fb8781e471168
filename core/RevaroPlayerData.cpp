/*
 * Starts a player record from the shipped default and turns earned experience into levels. AddXp
 * banks the points first, then spends them level by level against the table held by DataManager,
 * announcing each level as it is gained and the changed record once at the end.
 */
#include "core/RevaroPlayerData.h"

#include <algorithm>

#include "core/AssetLocator.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/IRecordNeighbours.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "progression/records/TaskEventHandler.h"

std::optional<RevaroPlayerData> RevaroPlayerData::LoadDefaultFromAssets() {
    const auto text = Kovra::Verivi::AssetLocator::ReadText(kDefaultAsset);
    if (!text) return std::nullopt;
    auto record = Kovra::Verivi::Utility::DeserializeObject<RevaroPlayerData>(*text);
    if (!record) Kovra::Verivi::Logger::LogError(std::string(kDefaultAsset) + " holds no player record");
    return record;
}

void RevaroPlayerData::AddXp(int xpToAdd) {
    using Kovra::Verivi::DataManager;
    currentxp += xpToAdd;
    totalxp += xpToAdd;
    const auto* data = DataManager::Instance.get();
    const auto* rows = data != nullptr ? &data->xpData.experienceDetails : nullptr;
    if (rows == nullptr || rows->empty()) {
        // Without a table no level can be left; the points wait for one.
        Kovra::Verivi::Logger::LogError("RevaroPlayerData: no experience table; the level stays");
    } else {
        const int n = static_cast<int>(rows->size());
        // Levels outside the table borrow its nearest row: with 3 rows, level 5 reads row 2.
        // Suppose rows 1 and 2 hold 100 and 150. At level 1 with 30 points, adding 240 gives 270,
        // which pays 100 and 150 and ends at level 3 with 20 left.
        const auto rowFor = [&](int level) { return (*rows)[static_cast<std::size_t>(std::clamp(level, 0, n - 1))].experience; };
        // A row of 0 or less would never let the loop end; such a row cannot be reached.
        for (int need = rowFor(xpLevel); need > 0 && currentxp >= need; need = rowFor(xpLevel)) {
            currentxp -= need;
            ++xpLevel;
            if (auto* neighbours = Kovra::Verivi::IRecordNeighbours::Instance.get()) neighbours->OnXPLevelUp(xpLevel);
            Kovra::Verivi::DailyTaskSystem::TaskEventHandler::RaiseProgressEvent(
                Kovra::Verivi::DailyTaskSystem::TaskType::LevelUp, 1);
        }
    }
    Kovra::Verivi::EventManager::RaiseOnUpdatePlayerData();
}
