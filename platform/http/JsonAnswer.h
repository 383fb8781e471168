#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// How the game reads a server's JSON answer, which is outside text like any other: parsed with a
// bound on nesting (a deeper tree would exhaust the stack of whatever later copies or writes it),
// and a member handed out only when it has the type its reader expects, so an answer of the wrong
// shape is a failure to report and never an exception.
class JsonAnswer {
public:
    static constexpr int kMaxDepth = 64;

    // The answer as a JSON object; nothing when it is not one or nests deeper than kMaxDepth.
    static std::optional<nlohmann::json> Object(std::string_view text);

    // A member of the object when it has that type, else nothing (also when `object` is no object).
    static const std::string* String(const nlohmann::json& object, const char* name);
    static std::optional<bool> Bool(const nlohmann::json& object, const char* name);
    static const nlohmann::json* Child(const nlohmann::json& object, const char* name);  // an object member
};

}  // namespace Platform
