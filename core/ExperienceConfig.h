#pragma once

#include <optional>
#include <vector>

#include "core/ExperienceDetails.h"
#include "core/ISheetConnection.h"

namespace Kovra::Verivi {

// The experience table, row 0 first. Every row is above 0 once loaded: a row of 0 or less would
// let the level-up count run for ever.
class ExperienceConfig : public ISheetConnection {
public:
    std::vector<ExperienceDetails> experienceDetails;

    // The shipped table (tables/experience.json).
    static std::optional<ExperienceConfig> LoadFromAssets();

    // Rebuilds the table from the answer's rows.
    void GoogleSheetResponse(const DataContainer& dataContainer) override;

    // Rows of 0 or less are raised to 1 and logged; an empty table is logged.
    void Validate();

    template <class V>
    void Reflect(V& v) {
        v("experienceDetails", experienceDetails);
    }
};

}  // namespace Kovra::Verivi
