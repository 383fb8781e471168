/*
 * Fills the table of experience steps from the packaged JSON file or from a spreadsheet answer.
 * Both ways end in Validate, so rows loaded through them need at least 1 point.
 */
#include "core/ExperienceConfig.h"

#include "core/AssetLocator.h"
#include "core/GoogleSheetData.h"
#include "core/Logger.h"
#include "core/Utility.h"

namespace Kovra::Verivi {

std::optional<ExperienceConfig> ExperienceConfig::LoadFromAssets() {
    const auto text = AssetLocator::ReadText("tables/experience.json");
    // A missing file gives an empty result without a log entry here, unlike an unreadable one.
    if (!text) return std::nullopt;
    auto table = Utility::DeserializeObject<ExperienceConfig>(*text);
    if (!table) {
        Logger::LogError("ExperienceConfig: tables/experience.json holds no experience table");
        return std::nullopt;
    }
    table->Validate();
    return table;
}

void ExperienceConfig::GoogleSheetResponse(const DataContainer& dataContainer) {
    // Answers to other kinds of query leave the table as it is.
    if (dataContainer.QueryType != DataContainer::getTable) return;
    const auto rows = GoogleSheetData<ExperienceDetails>::GetData(dataContainer.payload);
    Logger::Log(std::to_string(rows.size()));
    // The answer replaces the whole table; one without rows leaves it empty.
    experienceDetails.clear();
    for (const auto& row : rows) experienceDetails.push_back(ExperienceDetails{row.name, row.experience});
    Validate();
}

void ExperienceConfig::Validate() {
    if (experienceDetails.empty()) Logger::LogError("ExperienceConfig: the experience table is empty");
    for (std::size_t i = 0; i < experienceDetails.size(); ++i) {
        auto& row = experienceDetails[i];
        // A row of 300 stays, while 0 or -5 becomes 1. An empty table is only logged.
        if (row.experience > 0) continue;
        Logger::LogError("ExperienceConfig: row " + std::to_string(i) + " needs " + std::to_string(row.experience) +
                         " points; 1 is used");
        row.experience = 1;
    }
}

}  // namespace Kovra::Verivi
