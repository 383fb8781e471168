/*
 * Turns account calls into HTTP requests and their answers into result objects. Each request
 * method hands a URL, and for posts a JSON body, to http_; the completion decodes the answer,
 * updates the session where needed and queues the caller's onDone through Post. The calls share
 * sessionToken_: a successful log-in fills it, later calls send it as bearer token, and a
 * successful guest deletion empties it. A log-in therefore has to complete before a call that
 * needs its session is started.
 */
#include "platform/accounts/AccountClient.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/app/MainThreadQueue.h"
#include "engine/log/Debug.h"
#include "platform/http/JsonAnswer.h"

namespace Platform {

namespace {

// Percent-encodes every byte except letters, digits and - _ . ~ for use in a query. The loop
// variable is unsigned so that bytes above 127 still give table indexes from 0 to 15: '/' is 0x2F,
// so indexes 2 and 15 yield %2F.
std::string UrlEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The account service's answer as an object; an unreadable one reads as an empty object, which
// every reader below then finds lacking.
nlohmann::json ParseObject(const std::string& body) {
    return JsonAnswer::Object(body).value_or(nlohmann::json::object());
}

// Builds the error for an answer that arrived without the expected shape. The code stays 0, so the
// name InvalidAnswer is what tells it from a transport failure. The log gets the call and the
// reason but not the body, which may carry a session token.
AccountError Malformed(std::string_view call, std::string_view why) {
    Engine::Debug::LogError("AccountClient: the answer to " + std::string(call) + " could not be read: " + std::string(why));
    AccountError e;
    e.error = "InvalidAnswer";
    e.errorMessage = "the service's answer could not be read";
    return e;
}

// One error-detail message as text: a text as it stands, anything else as its JSON.
std::string DetailText(const nlohmann::json& message) {
    // The replace handler makes dump substitute invalid UTF-8 instead of throwing, so an odd
    // detail cannot abort the error report.
    return message.is_string() ? message.get<std::string>() : message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Fills the error in layers: the status, then what the body supplies, then the transport's words
// for whatever is still empty. A 500 whose body is not JSON ends as "HTTP error" with the message
// "HTTP 500".
AccountError AccountErrorFrom(const HttpResponse& response) {
    AccountError e;
    e.code = response.status;
    const auto body = ParseObject(response.body);
    if (const auto* error = JsonAnswer::String(body, "error")) e.error = *error;
    if (const auto* message = JsonAnswer::String(body, "errorMessage")) e.errorMessage = *message;
    if (const auto* details = JsonAnswer::Child(body, "errorDetails")) {
        for (const auto& [name, messages] : details->items()) {
            // The entry is created before the messages are looked at, so a detail with an empty
            // array keeps its name and an empty list.
            auto& list = e.errorDetails[name];
            if (messages.is_array()) {
                for (const auto& m : messages) list.push_back(DetailText(m));
            } else {
                list.push_back(DetailText(messages));
            }
        }
    }
    if (e.error.empty()) e.error = ToString(response.category);
    if (e.errorMessage.empty()) e.errorMessage = response.error;
    return e;
}

AccountClient::AccountClient(std::string baseUrl, std::chrono::milliseconds timeout)
    : baseUrl_(std::move(baseUrl)), timeout_(timeout) {}

// Work already queued by Post sees this flag, or finds it gone, and is dropped, so its onDone is
// not called.
AccountClient::~AccountClient() { *alive_ = false; }

// Queues work behind a weak reference to alive_, so a queued completion neither prolongs the
// client's life nor runs after its end.
void AccountClient::Post(std::function<void()> work, Engine::CallSite from) {
    std::weak_ptr<bool> alive = alive_;
    Engine::MainThreadQueue::Post([alive, work = std::move(work)] {
        if (auto a = alive.lock(); a && *a) work();
    }, from);
}

// Returns either ok with id and token, or an error with both left empty. The token travels beside
// the result rather than in it, so callers of the log-in methods do not receive it.
AccountClient::LogInAnswer AccountClient::ReadLogInAnswer(const HttpResponse& response) {
    LogInAnswer answer;
    AccountLoginResult& result = answer.result;
    if (!response.Ok()) {
        result.error = AccountErrorFrom(response);
        return answer;
    }
    const auto body = ParseObject(response.body);
    const auto* accountId = JsonAnswer::String(body, "accountId");
    const auto* token = JsonAnswer::String(body, "sessionToken");
    // Tests whether a flag could be read, not its value: a missing newlyCreated and a plain false
    // both pass, while the text "true" is refused.
    const bool createdReadable = !body.contains("newlyCreated") || JsonAnswer::Bool(body, "newlyCreated");
    // An empty token is refused because IsClientLoggedIn takes an empty sessionToken_ to mean that
    // there is no session.
    if (accountId == nullptr || token == nullptr || token->empty()) {
        result.error = Malformed("the log-in", "no account id or session token as text");
    } else if (!createdReadable) {
        result.error = Malformed("the log-in", "newlyCreated is not true or false");
    } else {
        result.ok = true;
        result.accountId = *accountId;
        result.newlyCreated = JsonAnswer::Bool(body, "newlyCreated").value_or(false);
        answer.sessionToken = *token;
    }
    return answer;
}

// Reads the data all or nothing. With {"a":"1","b":2}, "a" is copied first, then the number under
// "b" fails the read and the map is cleared. An empty "data" object succeeds with an empty map.
AccountDataResult AccountClient::ReadDataAnswer(const HttpResponse& response) {
    AccountDataResult result;
    if (!response.Ok()) {
        result.error = AccountErrorFrom(response);
        return result;
    }
    const auto body = ParseObject(response.body);
    const auto* data = JsonAnswer::Child(body, "data");
    result.ok = data != nullptr;
    if (data != nullptr) {
        for (const auto& [key, value] : data->items()) {
            if (!value.is_string()) {
                result.ok = false;
                break;
            }
            result.data[key] = value.get<std::string>();
        }
    }
    if (!result.ok) {
        result.data.clear();
        result.error = Malformed("the data read", "no \"data\" object of texts");
    }
    return result;
}

void AccountClient::FinishLogin(const HttpResponse& response,
                                const std::function<void(const AccountLoginResult&)>& onDone) {
    LogInAnswer answer = ReadLogInAnswer(response);
    // Stored before onDone is queued, so the callback can start calls for the new session. A
    // failed log-in leaves an earlier session in place.
    if (answer.result.ok) sessionToken_ = std::move(answer.sessionToken);
    Post([onDone, result = std::move(answer.result)] {
        if (onDone) onDone(result);
    });
}

// The empty bearer token makes the HTTP client omit the Authorization header. titleId_ is read
// here, so SetTitleId has to come before the log-in.
void AccountClient::LoginWithCustomID(const std::string& customId, bool createAccount,
                                      std::function<void(const AccountLoginResult&)> onDone) {
    const nlohmann::json body = {{"customId", customId}, {"createAccount", createAccount}, {"titleId", titleId_}};
    http_.PostJson(baseUrl_ + "/account/login/custom", body.dump(), "", timeout_,
                   [this, onDone = std::move(onDone)](const HttpResponse& r) { FinishLogin(r, onDone); });
}

void AccountClient::LoginWithSocialToken(const std::string& accessToken, bool createAccount,
                                         std::function<void(const AccountLoginResult&)> onDone) {
    const nlohmann::json body = {{"accessToken", accessToken}, {"createAccount", createAccount}, {"titleId", titleId_}};
    http_.PostJson(baseUrl_ + "/account/login/social", body.dump(), "", timeout_,
                   [this, onDone = std::move(onDone)](const HttpResponse& r) { FinishLogin(r, onDone); });
}

// The id is encoded so that a character such as & cannot split the query. Only success or failure
// is reported; the body of a good answer is not read.
void AccountClient::GetAccountInfo(const std::string& accountId, std::function<void(const AccountResult&)> onDone) {
    http_.GetAuthorized(baseUrl_ + "/account/info?accountId=" + UrlEncode(accountId), sessionToken_, timeout_,
                        [this, onDone = std::move(onDone)](const HttpResponse& r) {
                            AccountResult result;
                            result.ok = r.Ok();
                            if (!result.ok) result.error = AccountErrorFrom(r);
                            Post([onDone, result = std::move(result)] {
                                if (onDone) onDone(result);
                            });
                        });
}

void AccountClient::GetUserData(std::function<void(const AccountDataResult&)> onDone) {
    http_.GetAuthorized(baseUrl_ + "/account/data", sessionToken_, timeout_,
                        [this, onDone = std::move(onDone)](const HttpResponse& r) {
                            // The answer is decoded while this capture is built, so the queued
                            // work does not depend on r still existing.
                            Post([onDone, result = ReadDataAnswer(r)] {
                                if (onDone) onDone(result);
                            });
                        });
}

// Wraps the map under "data": one pair level=3 is sent as {"data":{"level":"3"}}. Success is
// judged by the response category alone.
void AccountClient::UpdateUserData(const std::map<std::string, std::string>& data,
                                   std::function<void(const AccountResult&)> onDone) {
    const nlohmann::json body = {{"data", data}};
    http_.PostJson(baseUrl_ + "/account/data", body.dump(), sessionToken_, timeout_,
                   [this, onDone = std::move(onDone)](const HttpResponse& r) {
                       AccountResult result;
                       result.ok = r.Ok();
                       if (!result.ok) result.error = AccountErrorFrom(r);
                       Post([onDone, result = std::move(result)] {
                           if (onDone) onDone(result);
                       });
                   });
}

void AccountClient::DeleteOwnGuestAccount(std::function<void(const AccountResult&)> onDone) {
    http_.PostJson(baseUrl_ + "/account/delete-guest", "{}", sessionToken_, timeout_,
                   [this, onDone = std::move(onDone)](const HttpResponse& r) {
                       AccountResult result;
                       result.ok = r.Ok();
                       if (result.ok) {
                           // Cleared before onDone is queued, so the callback finds the client
                           // logged out. After a failure the session is kept.
                           sessionToken_.clear();
                       } else {
                           result.error = AccountErrorFrom(r);
                       }
                       Post([onDone, result = std::move(result)] {
                           if (onDone) onDone(result);
                       });
                   });
}

}  // namespace Platform
