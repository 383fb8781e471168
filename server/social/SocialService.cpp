/*
 * Registers the HTTP handlers for logging in by name, reading one's own profile and fetching a
 * picture. Each handler checks its input first, then asks the store, and answers with JSON or PNG,
 * or with an error at the first check that fails. A login yields the access token that the profile
 * request must carry, and the profile in turn can hold the URL of the picture route.
 */
#include "server/social/SocialService.h"

#include <regex>
#include <sstream>

#include "server/common/JsonHttp.h"
#include "server/common/Limits.h"
#include "server/social/ProfilePicture.h"

namespace VeriviServer {

namespace {

struct Fields {
    bool name = false;
    bool picture = false;
};

// The graph's field list; only what the game asks for is known, anything else is refused so a
// client learns of a typo instead of silently getting less.
std::optional<Fields> ParseFields(const std::string& list) {
    // An empty list leaves both flags unset, so only the id is answered. Spaces are not trimmed,
    // and an empty entry between commas, as in "id,,name", is refused.
    Fields fields;
    std::stringstream in(list);
    std::string field;
    while (std::getline(in, field, ',')) {
        if (field == "id") continue;
        if (field == "name") {
            fields.name = true;
        } else if (field == "picture" || field == "picture.type(large)") {
            fields.picture = true;
        } else {
            return std::nullopt;
        }
    }
    return fields;
}

// A configured base wins; otherwise the Host header is used, and an empty result tells the caller
// that it was unusable.
std::string PictureBase(const httplib::Request& req, const std::string& publicBase) {
    if (!publicBase.empty()) return publicBase;
    // Accepts a name, an IPv4 address or a bracketed IPv6 address, with an optional port of one to
    // five digits. Slashes, spaces and quotes do not match, so the header cannot add a path to the
    // URL built from it.
    static const std::regex kHost(R"(^([A-Za-z0-9.\-]{1,253}|\[[0-9A-Fa-f:.]{2,45}\])(:[0-9]{1,5})?$)");
    const std::string host = req.get_header_value("Host");
    if (!std::regex_match(host, kHost)) return {};
    return "http://" + host;
}

}  // namespace

void SocialService::Register(httplib::Server& server, SocialStore& store, std::string publicBase,
                             RateLimit& logins) {
    // The store and the limiter are captured by reference, so both must outlive the server's
    // handlers. The throttle comes before the body is parsed or the database touched.
    server.Post("/social/login", [&store, &logins](const httplib::Request& req, httplib::Response& res) {
        if (Throttled(logins, req, res)) return;
        const auto body = ParseJsonObject(req);
        if (!body) return SendError(res, 400, "InvalidRequest", "body is not a JSON object");
        // The bound passed here is four times the name limit, which CleanName applies only after
        // trimming, so blanks around a name do not count against it.
        const auto typed = StringMember(*body, "name", Limits::kMaxSocialNameBytes * 4);
        const auto name = typed ? SocialStore::CleanName(*typed) : std::nullopt;
        if (!name) {
            return SendError(res, 400, "InvalidName", "name must be 1 to 64 bytes of text",
                             {{"name", {"1 to 64 bytes, no control characters"}}});
        }
        const auto login = store.LogInByName(*name);
        SendJson(res, 200,
                 {{"accessToken", login.accessToken},
                  {"userId", login.user.id},
                  {"name", login.user.name}});
    });

    server.Get("/social/me", [&store, publicBase](const httplib::Request& req,
                                                  httplib::Response& res) {
        const auto token = BearerToken(req);
        // A missing token and an unknown one end in the same 401 answer.
        const auto user = token ? store.UserForToken(*token) : std::nullopt;
        if (!user) return SendError(res, 401, "InvalidAccessToken", "no valid access token");
        const auto fields = ParseFields(req.has_param("fields") ? req.get_param_value("fields") : "");
        if (!fields) return SendError(res, 400, "UnknownField", "fields asks for an unknown field");
        nlohmann::json answer = {{"id", user->id}};
        if (fields->name) answer["name"] = user->name;
        if (fields->picture) {
            // The base is worked out only when a picture is asked for, so an unusable Host header
            // does not fail a request for the name alone.
            const std::string base = PictureBase(req, publicBase);
            if (base.empty()) return SendError(res, 400, "InvalidHost", "unusable Host header");
            answer["picture"] = {{"data",
                                  {{"url", base + "/social/" + user->id + "/picture?type=large"},
                                   {"width", ProfilePicture::kSize},
                                   {"height", ProfilePicture::kSize},
                                   {"is_silhouette", false}}}};
        }
        SendJson(res, 200, answer);
    });

    // The pattern admits the same ids as SocialStore::IsUserId, one to 20 digits; other paths
    // never reach this handler.
    server.Get(R"(/social/([0-9]{1,20})/picture)",
               [&store](const httplib::Request& req, httplib::Response& res) {
                   // The type may be left out; if given, it must be "large".
                   if (req.has_param("type") && req.get_param_value("type") != "large") {
                       return SendError(res, 400, "UnknownType", "only type=large is drawn");
                   }
                   const auto user = store.UserById(req.matches[1]);
                   if (!user) return SendError(res, 404, "UserNotFound", "no such user");
                   const std::string png = ProfilePicture::RenderPng(user->id);
                   if (png.empty()) return SendError(res, 500, "PictureFailed", "encoding failed");
                   res.set_content(png, "image/png");
               });
}

}  // namespace VeriviServer
