#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::ordered_json;

// The tree both JSON forms go through, on nlohmann's ordered_json, with one deviation: a number
// written with a fraction or an exponent is kept as its source text (a binary node with the
// subtype kNumberText) instead of a double. nlohmann only knows doubles, and a double is the wrong
// intermediate for floats both ways: it writes some floats longer than their shortest text, and
// text → double → float rounds twice, which reads a few texts (7.038531e-26) as a neighbouring float.
// Keeping the text lets each field convert once, exactly, to its own type.
class JsonDocument {
public:
    static constexpr std::uint64_t kNumberText = 0x4E;

    // Parses strict JSON into a tree; on failure `error` says why and where.
    static bool Parse(std::string_view text, Json& out, std::string& error);
    // Compact text of a tree built by the writers; number-text nodes are written as they stand.
    static std::string Dump(const Json& tree);

    // A number node holding the shortest text that reads back to exactly this float; non-finite
    // values, which JSON cannot hold, become null.
    static Json FloatNumber(float value);
    static Json DoubleNumber(double value);

    static bool IsNumber(const Json& node);
    static bool IsNumberText(const Json& node);
    // What a node is, for error messages.
    static const char* Describe(const Json& node);

    // The member named `key`; with ignoreCase, an exact match first and then one that differs
    // only in ASCII letter case. Null when there is none.
    static const Json* Find(const Json& object, std::string_view key, bool ignoreCase);

    // Conversions of a number node; nothing when the node is not a number or the value does not fit
    // (a fraction into an integer, a magnitude beyond the type).
    static std::optional<float> ToFloat(const Json& node);
    static std::optional<double> ToDouble(const Json& node);
    static std::optional<std::int64_t> ToInt64(const Json& node);
    static std::optional<std::uint64_t> ToUInt64(const Json& node);
};

}  // namespace Engine
