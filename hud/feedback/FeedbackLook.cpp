/*
 * Loads the look of the pocket feedback from JSON and makes sure each checked field is usable. One
 * table of checks serves both Load, which logs a bad field and restores its default, and Problems,
 * which only reports. The conversion helpers at the end turn the plain number lists into engine
 * curves, colours and vectors.
 */
#include "hud/feedback/FeedbackLook.h"

#include <algorithm>
#include <functional>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonUtility.h"

namespace Kovra::Verivi {

namespace {

// A curve needs at least one key, and each key exactly four numbers.
bool CurveKeysBad(const std::vector<std::vector<float>>& keys) {
    return keys.empty() || std::any_of(keys.begin(), keys.end(), [](const auto& k) { return k.size() != 4; });
}

// A table the pockets can address: an entry of every multiplier 1 to 4, each with a colour.
bool MultiplierTableBad(const std::vector<MultiplierLook>& table) {
    // A table with only 1, 2 and 4 fails because 3 is missing. Further values and duplicates pass,
    // provided each colour has four parts.
    for (int m = 1; m <= 4; ++m) {
        if (std::none_of(table.begin(), table.end(), [m](const MultiplierLook& e) { return e.value == m; })) return true;
    }
    return std::any_of(table.begin(), table.end(), [](const MultiplierLook& e) { return e.colour.size() != 4; });
}

// Ties a field's name to its test and to the copy that restores it from the built-in look.
struct Check {
    const char* field;
    std::function<bool(const FeedbackLook&)> bad;
    std::function<void(FeedbackLook&, const FeedbackLook&)> reset;
};

// The name, the test and the reset all come from one argument, so a log line cannot name a
// different field from the one restored.
#define VERIVI_FEEDBACK_CHECK(field, predicate) \
    Check { #field, [](const FeedbackLook& l) { return predicate(l.field); }, [](FeedbackLook& l, const FeedbackLook& b) { l.field = b.field; } }

// Written as a negated comparison so that NaN, for which every ordering comparison is false,
// counts as bad too.
bool NotPositive(float v) { return !(v > 0.0f); }
bool Negative(float v) { return !(v >= 0.0f); }
bool NotPositiveCount(int v) { return v <= 0; }
template <std::size_t N>
bool NotParts(const std::vector<float>& v) { return v.size() != N; }

const std::vector<Check>& Checks() {
    // Built once, on first use. A new field is checked only if it gets a row here; offsetY and
    // magnitude have none, so their values are taken as read.
    static const std::vector<Check> checks{
        VERIVI_FEEDBACK_CHECK(times, NotPositive),
        VERIVI_FEEDBACK_CHECK(scoreTimes, NotPositive),
        VERIVI_FEEDBACK_CHECK(waitTime, Negative),
        VERIVI_FEEDBACK_CHECK(offsetForScore, NotParts<3>),
        VERIVI_FEEDBACK_CHECK(offsetForScale, NotParts<3>),
        VERIVI_FEEDBACK_CHECK(animationCurve, CurveKeysBad),
        VERIVI_FEEDBACK_CHECK(alphaCurve, CurveKeysBad),
        VERIVI_FEEDBACK_CHECK(cricketAlphaCurve, CurveKeysBad),
        VERIVI_FEEDBACK_CHECK(cricketScaleCurve, CurveKeysBad),
        VERIVI_FEEDBACK_CHECK(animationRotationCurve, CurveKeysBad),
        VERIVI_FEEDBACK_CHECK(animationScaleCurve, CurveKeysBad),
        VERIVI_FEEDBACK_CHECK(multiplier, MultiplierTableBad),
        VERIVI_FEEDBACK_CHECK(animationTime, NotPositive),
        VERIVI_FEEDBACK_CHECK(curveScale, CurveKeysBad),
        VERIVI_FEEDBACK_CHECK(whiteIcons, NotPositiveCount),
        VERIVI_FEEDBACK_CHECK(blackIcons, NotPositiveCount),
        VERIVI_FEEDBACK_CHECK(queenIcons, NotPositiveCount),
        VERIVI_FEEDBACK_CHECK(goldenIcons, NotPositiveCount),
        VERIVI_FEEDBACK_CHECK(redChip, NotParts<4>),
        VERIVI_FEEDBACK_CHECK(blueChip, NotParts<4>),
        VERIVI_FEEDBACK_CHECK(greenChip, NotParts<4>),
    };
    return checks;
}

#undef VERIVI_FEEDBACK_CHECK

}  // namespace

// Tests this look without changing it, and returns an empty list when every check passes.
std::vector<std::string> FeedbackLook::Problems() const {
    std::vector<std::string> found;
    for (const Check& check : Checks()) {
        if (check.bad(*this)) found.push_back(std::string("Pocket feedback: ") + check.field + " is not usable, the built-in value is kept");
    }
    return found;
}

FeedbackLook FeedbackLook::Load() {
    // Default construction gives the initial values from the header, which serve as both the full
    // fallback and the source for single resets.
    const FeedbackLook builtIn;
    const auto text = AssetLocator::ReadText(ASSET_PATH);
    // A file that cannot be read and text that cannot be parsed both end as an empty optional, so
    // one branch handles them.
    auto read = text ? Engine::JsonUtility::FromJson<FeedbackLook>(*text) : std::nullopt;
    if (!read) {
        Logger::LogError("Pocket feedback: " + std::string(ASSET_PATH) + " holds no feedback look");
        return builtIn;
    }
    FeedbackLook look = *read;
    // Each field is judged alone: an animationTime of 0 is logged and set back to 0.4 while the
    // other authored values stay.
    for (const Check& check : Checks()) {
        if (!check.bad(look)) continue;
        Logger::LogError(std::string("Pocket feedback: ") + check.field + " is not usable, the built-in value is kept");
        check.reset(look, builtIn);
    }
    return look;
}

// Keys without exactly four numbers are dropped, so a list of one short and one full key gives a
// curve with a single frame.
Engine::AnimationCurve FeedbackLook::CurveOf(const std::vector<std::vector<float>>& keys) {
    std::vector<Engine::Keyframe> frames;
    for (const auto& k : keys) {
        if (k.size() == 4) frames.push_back({k[0], k[1], k[2], k[3]});
    }
    return Engine::AnimationCurve(std::move(frames));
}

// Fewer than four parts give white; parts beyond the fourth are ignored.
Engine::Color FeedbackLook::ColourOf(const std::vector<float>& parts) {
    if (parts.size() < 4) return Engine::Color::white();
    return {parts[0], parts[1], parts[2], parts[3]};
}

// Fewer than three parts give the zero vector, which as an offset moves nothing.
Engine::Vector3 FeedbackLook::VectorOf(const std::vector<float>& parts) {
    if (parts.size() < 3) return Engine::Vector3::zero();
    return {parts[0], parts[1], parts[2]};
}

}  // namespace Kovra::Verivi
