#include "board/player/StrikerCatalogue.h"

#include <string>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "core/Utility.h"

namespace Kovra::Verivi {

namespace {

constexpr const char* kFile = "tables/strikers.json";

std::optional<std::string> Fault(const StrikerData& data) {
    if (data.strikerInfos.empty()) return "lists no striker";
    if (data.defaultTime <= 0.0f) return "has no default turn time";
    if (data.defaultAimLength <= 0.0f) return "has no default aim length";
    const struct {
        const char* name;
        Range range;
    } ranges[] = {{"power", data.powerRange}, {"aim length", data.aimLengthRange}, {"time", data.timeRange}};
    for (const auto& r : ranges)
        if (r.range.x <= 0.0f || r.range.y < r.range.x) return std::string("has an empty ") + r.name + " range";
    return std::nullopt;
}

}  // namespace

std::optional<StrikerData> StrikerCatalogue::LoadFromAssets() {
    const auto text = AssetLocator::ReadText(kFile);
    if (!text) return std::nullopt;
    auto data = Utility::DeserializeObject<StrikerData>(*text);
    if (!data) {
        Logger::LogError(std::string("StrikerCatalogue: ") + kFile + " holds no striker catalogue");
        return std::nullopt;
    }
    if (auto fault = Fault(*data)) {
        Logger::LogError(std::string("StrikerCatalogue: ") + kFile + " " + *fault);
        return std::nullopt;
    }
    return data;
}

}  // namespace Kovra::Verivi
