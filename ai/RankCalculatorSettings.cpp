/*
 * Loads the rank calculator's tables and activity figures from JSON and copies them into a
 * calculator. LoadFromAssets fetches the text and hands it to FromText, which parses and validates
 * it; ApplyTo is a separate step for the caller. Each failure on the way is logged and ends in an
 * empty result, not an exception for a refused field.
 */
#include "ai/RankCalculatorSettings.h"

#include "ai/AIAssetLoader.h"
#include "ai/AIAssetReader.h"
#include "ai/RankCalculator.h"
#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonDocument.h"

namespace Kovra::Verivi {

std::optional<RankCalculatorSettings> RankCalculatorSettings::LoadFromAssets() {
    const auto text = AssetLocator::ReadText(kAssetPath);
    if (!text) {
        Logger::LogError(std::string("Rank settings refused: ") + kAssetPath + " cannot be read");
        return std::nullopt;
    }
    return FromText(kAssetPath, *text);
}

std::optional<RankCalculatorSettings> RankCalculatorSettings::FromText(const std::string& file, const std::string& text) {
    Engine::Json tree;
    std::string why;
    if (!Engine::JsonDocument::Parse(text, tree, why)) {
        Logger::LogError("Rank settings refused: " + file + " is not JSON (" + why + ")");
        return std::nullopt;
    }
    try {
        RankCalculatorSettings settings;
        // A refused field throws out of Read, so the settings object is returned only after every
        // field has been read and a partly filled one never leaves this function.
        settings.Read(AIAssetReader(AIAssetLoader::Shared(), file, tree));
        return settings;
    } catch (const AIAssetError& e) {
        Logger::LogError(std::string("Rank settings refused: ") + e.what());
        return std::nullopt;
    }
}

void RankCalculatorSettings::Read(const AIAssetReader& reader) {
    rankData = RankData::Read(reader.Object("rankData"));
    gamesPerDay = reader.Float("gamesPerDay");
    // It divides the activity bonus.
    if (gamesPerDay == 0.0f) reader.Fail("gamesPerDay", "needs a value other than 0");
    totalNumberOfGamesPlayedIn5Days = reader.Int("totalNumberOfGamesPlayedIn5Days");
    // Zero is accepted and simply makes the activity bonus 0.
    if (totalNumberOfGamesPlayedIn5Days < 0) reader.Fail("totalNumberOfGamesPlayedIn5Days", "needs a count of at least 0");
}

// Overwrites the inputs only. Rank and bot strength keep their old values until CalculateRankData
// runs again.
void RankCalculatorSettings::ApplyTo(RankCalculator& calculator) const {
    calculator.rankData = rankData;
    calculator.gamesPerDay = gamesPerDay;
    calculator.totalNumberOfGamesPlayedIn5Days = totalNumberOfGamesPlayedIn5Days;
}

}  // namespace Kovra::Verivi
