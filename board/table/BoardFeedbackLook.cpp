/*
 * Reads the board's feedback values from a JSON asset, checks them field by field and turns their
 * number lists into gradients and colours. Load and Problems share one check: Load lets it replace
 * bad fields and logs each, while Problems runs it on a copy just to list them.
 */
#include "board/table/BoardFeedbackLook.h"

#include <algorithm>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonUtility.h"

namespace Kovra::Verivi {

namespace {

// A gradient needs at least one key, and each key exactly five numbers.
bool GradientBad(const std::vector<std::vector<float>>& keys) {
    return keys.empty() || std::any_of(keys.begin(), keys.end(), [](const auto& k) { return k.size() != 5; });
}

// Fields that failed, each put back to the built-in value when `repair` is given.
std::vector<std::string> Check(BoardFeedbackLook& look, const BoardFeedbackLook* repair) {
    std::vector<std::string> found;
    auto check = [&](const char* field, bool bad, auto& value, const auto& builtIn) {
        if (!bad) return;
        found.push_back(std::string("Board feedback: ") + field + " is not usable, the built-in value is kept");
        // The pointer only switches the replacement on; the value written comes from `defaults`
        // below.
        if (repair != nullptr) value = builtIn;
    };
    const BoardFeedbackLook defaults;
    // Written as a negated comparison so that NaN fails too, which `<= 0` would let through.
    check("glowSpeed", !(look.glowSpeed > 0.0f), look.glowSpeed, defaults.glowSpeed);
    check("fourGlow", GradientBad(look.fourGlow), look.fourGlow, defaults.fourGlow);
    check("deuGlow", GradientBad(look.deuGlow), look.deuGlow, defaults.deuGlow);
    check("kingCoverFailGlow", GradientBad(look.kingCoverFailGlow), look.kingCoverFailGlow, defaults.kingCoverFailGlow);
    const auto& ms = look.holeVibrationStrength;
    // One entry per multiplier. Zero is accepted, a negative duration is not.
    check("holeVibrationStrength", ms.size() != 4 || std::any_of(ms.begin(), ms.end(), [](int v) { return v < 0; }),
          look.holeVibrationStrength, defaults.holeVibrationStrength);
    check("shakeTime", !(look.shakeTime > 0.0f), look.shakeTime, defaults.shakeTime);
    check("shakeMoveSpeed", !(look.shakeMoveSpeed > 0.0f), look.shakeMoveSpeed, defaults.shakeMoveSpeed);
    check("shakeRadius", look.shakeRadius.size() != 2, look.shakeRadius, defaults.shakeRadius);
    check("markerSize", look.markerSize.size() != 2, look.markerSize, defaults.markerSize);
    const auto& glows = look.markerGlowColors;
    check("markerGlowColors", glows.size() != 3 || std::any_of(glows.begin(), glows.end(), [](const auto& c) { return c.size() != 4; }),
          look.markerGlowColors, defaults.markerGlowColors);
    return found;
}

}  // namespace

std::vector<std::string> BoardFeedbackLook::Problems() const {
    BoardFeedbackLook copy = *this;
    return Check(copy, nullptr);
}

BoardFeedbackLook BoardFeedbackLook::Load() {
    const BoardFeedbackLook builtIn;
    const auto text = AssetLocator::ReadText(ASSET_PATH);
    auto read = text ? Engine::JsonUtility::FromJson<BoardFeedbackLook>(*text) : std::nullopt;
    // An asset that cannot be read and text that cannot be parsed end alike: one error and the
    // complete built-in look.
    if (!read) {
        Logger::LogError("Board feedback: " + std::string(ASSET_PATH) + " holds no board feedback look");
        return builtIn;
    }
    BoardFeedbackLook look = *read;
    for (const std::string& problem : Check(look, &builtIn)) Logger::LogError(problem);
    return look;
}

// Splits each key into a colour and an alpha at the same time: {0.25, 1, 0.82, 0.25, 1} gives the
// colour (1, 0.82, 0.25) and alpha 1, both at 0.25. Keys of another length are skipped, and with
// none left the gradient stays as constructed.
Engine::Gradient BoardFeedbackLook::GradientOf(const std::vector<std::vector<float>>& keys) {
    std::vector<Engine::GradientColorKey> colours;
    std::vector<Engine::GradientAlphaKey> alphas;
    for (const auto& k : keys) {
        if (k.size() != 5) continue;
        colours.push_back({{k[1], k[2], k[3], 1.0f}, k[0]});
        alphas.push_back({k[4], k[0]});
    }
    Engine::Gradient gradient;
    if (!colours.empty()) gradient.SetKeys(std::move(colours), std::move(alphas));
    return gradient;
}

// A malformed entry becomes white and is not dropped, so the later colours keep their index.
std::vector<Engine::Color> BoardFeedbackLook::ColoursOf(const std::vector<std::vector<float>>& parts) {
    std::vector<Engine::Color> colours;
    for (const auto& c : parts) colours.push_back(c.size() == 4 ? Engine::Color{c[0], c[1], c[2], c[3]} : Engine::Color::white());
    return colours;
}

}  // namespace Kovra::Verivi
