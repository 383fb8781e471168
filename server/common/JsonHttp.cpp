/*
 * Shared helpers for reading requests and writing JSON answers. Error answers are built by
 * ErrorBody and sent through SendJson, so they share one shape. The readers return nothing for
 * unusable input instead of throwing, and leave the choice of answer to their caller.
 */
#include "server/common/JsonHttp.h"

#include "server/common/Tokens.h"

namespace VeriviServer {

void SendJson(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    // Replacement characters instead of an exception: stored texts came from clients.
    res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                    "application/json");
}

nlohmann::json ErrorBody(int status, std::string_view error, std::string_view message,
                         const nlohmann::json& details) {
    return {{"code", status},
            {"error", std::string(error)},
            {"errorMessage", std::string(message)},
            {"errorDetails", details}};
}

void SendError(httplib::Response& res, int status, std::string_view error, std::string_view message,
               const nlohmann::json& details) {
    SendJson(res, status, ErrorBody(status, error, message, details));
}

// A true result means the 429 is already written, so the caller must return at once. A false
// result has used up one of the address's turns.
bool Throttled(RateLimit& limit, const httplib::Request& req, httplib::Response& res) {
    if (limit.Allow(req.remote_addr)) return false;
    const long long wait = limit.SecondsUntilAllowed(req.remote_addr);
    res.set_header("Retry-After", std::to_string(wait));
    SendError(res, 429, "TooManyRequests", "too many log-ins from this address; try again later",
              {{"retryAfterSeconds", wait}});
    return true;
}

std::optional<nlohmann::json> ParseJsonObject(const httplib::Request& req) {
    // The false argument turns off parse exceptions; a bad body comes back as a discarded value.
    // Valid JSON that is not an object, such as [1], is refused too.
    auto parsed = nlohmann::json::parse(req.body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<std::string> BearerToken(const httplib::Request& req) {
    static constexpr std::string_view kPrefix = "Bearer ";
    // A repeated header is refused rather than picking one of its values. The prefix is compared
    // exactly, including case and the single space.
    if (req.get_header_value_count("Authorization") != 1) return std::nullopt;
    const std::string value = req.get_header_value("Authorization");
    if (value.size() <= kPrefix.size() || value.compare(0, kPrefix.size(), kPrefix) != 0) {
        return std::nullopt;
    }
    std::string token = value.substr(kPrefix.size());
    if (!Tokens::LooksLikeToken(token)) return std::nullopt;
    return token;
}

std::optional<std::string> StringMember(const nlohmann::json& object, const char* name,
                                        std::size_t maxBytes) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    const auto& text = it->get_ref<const std::string&>();
    // The limit is in bytes of UTF-8, not characters, and exactly maxBytes still passes. Too long,
    // missing and not a string all look the same to the caller.
    if (text.size() > maxBytes) return std::nullopt;
    return text;
}

}  // namespace VeriviServer
