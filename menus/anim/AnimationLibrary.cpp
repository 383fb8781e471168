/*
 * Turns the animation asset into engine curves and gradients, kept in two maps by name. The JSON
 * is read into plain records first, and each record is then checked and converted on its own, so a
 * malformed entry is logged and dropped while the rest still load. The four public lookups share
 * one library, built on the first call; Curve and Gradient return copies, or a fallback for an
 * unknown name.
 */
#include "menus/anim/AnimationLibrary.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AssetLocator.h"
#include "core/Logger.h"
#include "engine/json/JsonSerializer.h"

namespace Kovra::Verivi {

namespace {

// A curve's keys, each [time, value, in tangent, out tangent].
struct CurveRecord {
    std::string name;
    std::vector<std::vector<float>> keys;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("keys", keys);
    }
};

// A colour key written as "#RRGGBB" at a time.
struct ColorKeyRecord {
    std::string color;
    float time = 0.0f;
    template <class V>
    void Reflect(V& v) {
        v("color", color);
        v("time", time);
    }
};

// A gradient's colour keys, and its alpha keys, each [alpha, time].
struct GradientRecord {
    std::string name;
    std::vector<ColorKeyRecord> colors;
    std::vector<std::vector<float>> alphas;
    template <class V>
    void Reflect(V& v) {
        v("name", name);
        v("colors", colors);
        v("alphas", alphas);
    }
};

struct LibraryRecord {
    std::vector<CurveRecord> curves;
    std::vector<GradientRecord> gradients;
    template <class V>
    void Reflect(V& v) {
        v("curves", curves);
        v("gradients", gradients);
    }
};

struct Library {
    // The transparent comparator lets find and contains take a string_view without building a
    // std::string.
    std::map<std::string, Engine::AnimationCurve, std::less<>> curves;
    std::map<std::string, Engine::Gradient, std::less<>> gradients;
};

// "#FF8000" gives red 1, green 128/255 (about 0.5) and blue 0. Alpha is fixed at 1 because a
// gradient carries its transparency in separate keys.
std::optional<Engine::Color> ParseHexColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    // from_chars stops without an error at the first character that is not a hex digit, so
    // "#12G456" would pass as 0x12; requiring the end of the text rejects it.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return Engine::Color{((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
}

std::optional<Engine::AnimationCurve> ToCurve(const CurveRecord& record) {
    std::vector<Engine::Keyframe> keys;
    for (const auto& k : record.keys) {
        // One malformed key rejects the whole curve, as dropping only that key would quietly
        // change its shape.
        if (k.size() != 4) return std::nullopt;
        keys.push_back({k[0], k[1], k[2], k[3]});
    }
    if (keys.empty()) return std::nullopt;
    return Engine::AnimationCurve(std::move(keys));
}

std::optional<Engine::Gradient> ToGradient(const GradientRecord& record) {
    std::vector<Engine::GradientColorKey> colors;
    for (const ColorKeyRecord& key : record.colors) {
        const auto color = ParseHexColor(key.color);
        if (!color) return std::nullopt;
        colors.push_back({*color, key.time});
    }
    std::vector<Engine::GradientAlphaKey> alphas;
    for (const auto& key : record.alphas) {
        if (key.size() != 2) return std::nullopt;
        // The value comes first and the time second, the reverse of a curve key: [0.5, 1] is half
        // opaque at time 1.
        alphas.push_back({key[0], key[1]});
    }
    Engine::Gradient gradient;
    // Both kinds of key are required; a gradient with colours but no alpha keys is rejected and
    // logged by Load.
    if (colors.empty() || alphas.empty()) return std::nullopt;
    gradient.SetKeys(std::move(colors), std::move(alphas));
    return gradient;
}

Library Load() {
    Library library;
    const auto text = AssetLocator::ReadText(AnimationLibrary::ASSET_PATH);
    // A missing asset gives an empty library with no message here; the lookups by name then log
    // each miss and use their fallbacks.
    if (!text) return library;
    const auto record = Engine::JsonSerializer::DeserializeObject<LibraryRecord>(*text);
    if (!record) {
        Logger::LogError("AnimationLibrary: " + std::string(AnimationLibrary::ASSET_PATH) + " holds no curves or gradients");
        return library;
    }
    for (const CurveRecord& curve : record->curves) {
        if (auto made = ToCurve(curve)) {
            // When a name occurs twice, the later valid entry replaces the earlier one.
            library.curves.insert_or_assign(curve.name, *made);
        } else {
            Logger::LogError("AnimationLibrary: curve '" + curve.name + "' needs keys of [time, value, in, out]");
        }
    }
    for (const GradientRecord& gradient : record->gradients) {
        if (auto made = ToGradient(gradient)) {
            library.gradients.insert_or_assign(gradient.name, *made);
        } else {
            Logger::LogError("AnimationLibrary: gradient '" + gradient.name +
                             "' needs colour keys \"#RRGGBB\" and alpha keys");
        }
    }
    return library;
}

const Library& Loaded() {
    // The language runs this initialiser once, even with several threads calling. An empty result
    // is kept too, so a failed load is not tried again.
    static const Library library = Load();
    return library;
}

}  // namespace

Engine::AnimationCurve AnimationLibrary::Curve(std::string_view name) {
    const auto& curves = Loaded().curves;
    if (auto it = curves.find(name); it != curves.end()) return it->second;
    Logger::LogError("AnimationLibrary: no curve named '" + std::string(name) + "'");
    // Tangents of 1 match the slope between the two keys, which makes the line straight: 0.25
    // gives 0.25.
    return Engine::AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
}

Engine::Gradient AnimationLibrary::Gradient(std::string_view name) {
    const auto& gradients = Loaded().gradients;
    if (auto it = gradients.find(name); it != gradients.end()) return it->second;
    Logger::LogError("AnimationLibrary: no gradient named '" + std::string(name) + "'");
    return Engine::Gradient{};
}

// Logs nothing for an absent name, unlike Curve, so it suits asking about a name that may not
// exist.
bool AnimationLibrary::HasCurve(std::string_view name) { return Loaded().curves.contains(name); }

bool AnimationLibrary::HasGradient(std::string_view name) { return Loaded().gradients.contains(name); }

}  // namespace Kovra::Verivi
