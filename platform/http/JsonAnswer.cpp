#include "platform/http/JsonAnswer.h"

namespace Platform {

namespace {

const nlohmann::json* Find(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<nlohmann::json> JsonAnswer::Object(std::string_view text) {
    bool tooDeep = false;
    // Parsing goes on to the end after the bound is hit, keeping nothing: the parser's own stack
    // lives on the heap, so only the tree it would build is at risk.
    auto parsed = nlohmann::json::parse(
        text.begin(), text.end(),
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > kMaxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep || parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

const std::string* JsonAnswer::String(const nlohmann::json& object, const char* name) {
    const auto* member = Find(object, name);
    return member != nullptr && member->is_string() ? &member->get_ref<const std::string&>() : nullptr;
}

std::optional<bool> JsonAnswer::Bool(const nlohmann::json& object, const char* name) {
    const auto* member = Find(object, name);
    if (member == nullptr || !member->is_boolean()) return std::nullopt;
    return member->get<bool>();
}

const nlohmann::json* JsonAnswer::Child(const nlohmann::json& object, const char* name) {
    const auto* member = Find(object, name);
    return member != nullptr && member->is_object() ? member : nullptr;
}

}  // namespace Platform
