/*
 * Registers the account routes on the HTTP server and turns each request into calls on the account
 * store. The two log-in routes pass the rate limit, check the body and answer with a session
 * token. The other routes begin with Caller, which resolves that token to an account and writes
 * the 401 itself, so a handler only has to return when it gets nothing. The handlers hold the
 * stores and the limiter by reference, so these must outlive the server's use of the routes.
 */
#include "server/accounts/AccountService.h"

#include "server/common/JsonHttp.h"
#include "server/common/Limits.h"

namespace VeriviServer {

namespace {

// Ids and keys are the game's own constants and generated ids; a narrow alphabet keeps odd
// bytes out of the store and the logs.
bool IsPlainName(const std::string& text, std::size_t maxBytes) {
    if (text.empty() || text.size() > maxBytes) return false;
    for (unsigned char c : text) {
        // Spelled-out ASCII ranges do not depend on the locale; spaces, slashes and the bytes of
        // multi-byte UTF-8 characters are refused.
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// A missing flag counts as true. A flag that is present must be the JSON value true: 1 or the text
// "true" counts as false, and the type test before get keeps such values from throwing.
bool CreateFlag(const nlohmann::json& body) {
    const auto it = body.find("createAccount");
    return it == body.end() || (it->is_boolean() && it->get<bool>());
}

nlohmann::json LogInAnswer(const AccountStore::LogIn& login) {
    return {{"accountId", login.account.id},
            {"sessionToken", login.sessionToken},
            {"newlyCreated", login.newlyCreated}};
}

const char* KindName(AccountStore::Kind kind) {
    return kind == AccountStore::Kind::Guest ? "guest" : "social";
}

// The caller's account, or an answer of 401 already written.
std::optional<AccountStore::Account> Caller(AccountStore& accounts, const httplib::Request& req,
                                            httplib::Response& res) {
    const auto token = BearerToken(req);
    // Without a token the store is not asked; a missing token and an unknown one end in the same
    // 401.
    auto account = token ? accounts.AccountForSession(*token) : std::nullopt;
    if (!account) SendError(res, 401, "NotAuthenticated", "no valid session token");
    return account;
}

// The "data" member as key → text, every key and text within the caps; nothing when it is not.
std::optional<std::map<std::string, std::string>> DataMember(const nlohmann::json& body,
                                                             nlohmann::json& details) {
    const auto it = body.find("data");
    if (it == body.end() || !it->is_object() || it->empty()) {
        // The braces make a one-element JSON array, so `details` maps a name to a list of
        // messages.
        details["data"] = {"an object of at least one key"};
        return std::nullopt;
    }
    // Counts the keys of this request alone; the total the account would hold is judged by
    // WriteData, whose refusal becomes a 413.
    if (it->size() > Limits::kMaxKeysPerAccount) {
        details["data"] = {"too many keys"};
        return std::nullopt;
    }
    // Filled completely or not returned at all: one bad entry refuses the whole request before
    // anything is written to the store.
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : it->items()) {
        if (!IsPlainName(key, Limits::kMaxKeyBytes)) {
            // Reported under "data" and not under the key itself, so the refused bytes are not
            // echoed. Past this check the key is plain enough to serve as a name in `details`.
            details["data"].push_back("bad key");
            return std::nullopt;
        }
        if (!value.is_string()) {
            details[key] = {"value must be text"};
            return std::nullopt;
        }
        const auto& text = value.get_ref<const std::string&>();
        // The size is in bytes, so text outside ASCII reaches the cap with fewer characters. The
        // message spells the cap out and must change together with kMaxValueBytes.
        if (text.size() > Limits::kMaxValueBytes) {
            details[key] = {"value larger than 256 KiB"};
            return std::nullopt;
        }
        values.emplace(key, text);
    }
    return values;
}

}  // namespace

void AccountService::Register(httplib::Server& server, AccountStore& accounts, SocialStore& social,
                              RateLimit& logins) {
    server.Post("/account/login/custom", [&accounts, &logins](const httplib::Request& req,
                                                              httplib::Response& res) {
        // Comes before the parsing and the store call, so a throttled request costs neither. Both
        // log-in routes use the same limiter object.
        if (Throttled(logins, req, res)) return;
        const auto body = ParseJsonObject(req);
        if (!body) return SendError(res, 400, "InvalidRequest", "body is not a JSON object");
        const auto customId = StringMember(*body, "customId", Limits::kMaxIdBytes);
        // StringMember is given the length cap, and IsPlainName adds the alphabet and refuses
        // empty text. The range in the message below has to follow kMaxIdBytes.
        if (!customId || !IsPlainName(*customId, Limits::kMaxIdBytes)) {
            return SendError(res, 400, "InvalidParams", "customId is missing or malformed",
                             {{"customId", {"1 to 128 letters, digits, '_', '-' or '.'"}}});
        }
        const auto login = accounts.LogInWithCustomId(*customId, CreateFlag(*body));
        if (!login) return SendError(res, 404, "AccountNotFound", "no account for this custom id");
        SendJson(res, 200, LogInAnswer(*login));
    });

    server.Post("/account/login/social", [&accounts, &social, &logins](const httplib::Request& req,
                                                                       httplib::Response& res) {
        if (Throttled(logins, req, res)) return;
        const auto body = ParseJsonObject(req);
        if (!body) return SendError(res, 400, "InvalidRequest", "body is not a JSON object");
        const auto token = StringMember(*body, "accessToken", 128);
        // A missing token and one the social store does not know both end in the 401 below. The
        // account is then looked up by the id that store returned, not by an id taken from the
        // body.
        const auto user = token ? social.UserForToken(*token) : std::nullopt;
        if (!user) return SendError(res, 401, "InvalidSocialToken", "the access token is not valid");
        const auto login = accounts.LogInWithSocialId(user->id, CreateFlag(*body));
        if (!login) return SendError(res, 404, "AccountNotFound", "no account for this user");
        SendJson(res, 200, LogInAnswer(*login));
    });

    server.Get("/account/info", [&accounts](const httplib::Request& req, httplib::Response& res) {
        const auto caller = Caller(accounts, req, res);
        if (!caller) return;
        // Another account's information is not the caller's business; answering "not found"
        // for every id but its own tells nothing about which ids exist.
        const std::string wanted = req.has_param("accountId") ? req.get_param_value("accountId")
                                                              : caller->id;
        if (wanted != caller->id) return SendError(res, 404, "AccountNotFound", "no such account");
        nlohmann::json info = {{"accountId", caller->id},
                               {"created", caller->createdAt},
                               {"kind", KindName(caller->kind)}};
        // Left out when empty, so a client has to treat this member as optional.
        if (!caller->socialId.empty()) info["socialId"] = caller->socialId;
        SendJson(res, 200, info);
    });

    server.Get("/account/data", [&accounts](const httplib::Request& req, httplib::Response& res) {
        const auto caller = Caller(accounts, req, res);
        if (!caller) return;
        // Starting from an object and not from null makes an account without data answer {"data":
        // {}}.
        nlohmann::json data = nlohmann::json::object();
        for (auto& [key, value] : accounts.ReadData(caller->id)) data[key] = std::move(value);
        SendJson(res, 200, {{"data", data}});
    });

    server.Post("/account/data", [&accounts](const httplib::Request& req, httplib::Response& res) {
        const auto caller = Caller(accounts, req, res);
        if (!caller) return;
        const auto body = ParseJsonObject(req);
        if (!body) return SendError(res, 400, "InvalidRequest", "body is not a JSON object");
        nlohmann::json details = nlohmann::json::object();
        const auto values = DataMember(*body, details);
        if (!values) return SendError(res, 400, "InvalidParams", "data is not acceptable", details);
        if (accounts.WriteData(caller->id, *values) == AccountStore::WriteResult::TooManyKeys) {
            return SendError(res, 413, "DataLimitExceeded", "the account would hold too many keys");
        }
        // Counts the keys sent, whether or not their texts differ from the stored ones: a request
        // with three keys answers 3.
        SendJson(res, 200, {{"updated", values->size()}});
    });

    server.Get("/account/session", [&accounts](const httplib::Request& req,
                                               httplib::Response& res) {
        // A token that no longer resolves gets the 401 from Caller, so this route never answers
        // with loggedIn false.
        const auto caller = Caller(accounts, req, res);
        if (!caller) return;
        SendJson(res, 200, {{"loggedIn", true}, {"accountId", caller->id}});
    });

    server.Post("/account/delete-guest", [&accounts](const httplib::Request& req,
                                                     httplib::Response& res) {
        // The account's kind is not tested here: DeleteGuest decides, and every result but Deleted
        // gives the same 403.
        const auto caller = Caller(accounts, req, res);
        if (!caller) return;
        // The body is never read: the account is the session's, whatever a client may send.
        if (accounts.DeleteGuest(caller->id) != AccountStore::DeleteResult::Deleted) {
            return SendError(res, 403, "NotAGuestAccount", "only a guest account can be deleted");
        }
        SendJson(res, 200, {{"deleted", true}});
    });
}

}  // namespace VeriviServer
