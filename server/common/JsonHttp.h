#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "server/common/RateLimit.h"

namespace VeriviServer {

// The JSON shape every service of the server answers in. Errors carry an HTTP status, a short
// error name a client can branch on, a message for the log, and optional per-field details.
void SendJson(httplib::Response& res, int status, const nlohmann::json& body);
void SendError(httplib::Response& res, int status, std::string_view error, std::string_view message,
               const nlohmann::json& details = nlohmann::json::object());
// The body of such an error, for answers written without a Response.
nlohmann::json ErrorBody(int status, std::string_view error, std::string_view message,
                         const nlohmann::json& details = nlohmann::json::object());

// Takes a turn of `limit` for the request's client address; when there is none, answers 429 with
// the seconds to wait in Retry-After and returns true.
bool Throttled(RateLimit& limit, const httplib::Request& req, httplib::Response& res);

// The request body as a JSON object, or nothing when it is not one.
std::optional<nlohmann::json> ParseJsonObject(const httplib::Request& req);

// The token of an "Authorization: Bearer <token>" header when it has the shape of our tokens.
std::optional<std::string> BearerToken(const httplib::Request& req);

// A JSON string member of at most maxBytes bytes, or nothing.
std::optional<std::string> StringMember(const nlohmann::json& object, const char* name,
                                        std::size_t maxBytes);

}  // namespace VeriviServer
