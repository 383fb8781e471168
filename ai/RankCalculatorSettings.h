#pragma once

#include <optional>
#include <string>

#include "ai/behaviour/RankData.h"

namespace Kovra::Verivi {

class AIAssetReader;
class RankCalculator;

// The rank calculator's authored values (assets/ai/rankdata.json): its tables and the activity
// figures the game never updates.
class RankCalculatorSettings {
public:
    static constexpr const char* kAssetPath = "ai/rankdata.json";

    RankData rankData;
    float gamesPerDay = 1.0f;
    int totalNumberOfGamesPlayedIn5Days = 0;

    // The shipped values; none when the file cannot be used (logged with the file and field).
    static std::optional<RankCalculatorSettings> LoadFromAssets();
    // The same from a text, named `file` in the refusal.
    static std::optional<RankCalculatorSettings> FromText(const std::string& file, const std::string& text);

    void Read(const AIAssetReader& reader);
    void ApplyTo(RankCalculator& calculator) const;
};

}  // namespace Kovra::Verivi
