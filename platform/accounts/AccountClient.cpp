#include "platform/accounts/AccountClient.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/app/MainThreadQueue.h"

namespace Platform {

namespace {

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

nlohmann::json ParseObject(const std::string& body) {
    auto parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return nlohmann::json::object();
    return parsed;
}

AccountError Malformed() {
    AccountError e;
    e.error = "InvalidAnswer";
    e.errorMessage = "the service's answer could not be read";
    return e;
}

}  // namespace

AccountError AccountErrorFrom(const HttpResponse& response) {
    AccountError e;
    e.code = response.status;
    const auto body = ParseObject(response.body);
    if (body.contains("error") && body["error"].is_string()) e.error = body["error"].get<std::string>();
    if (body.contains("errorMessage") && body["errorMessage"].is_string()) {
        e.errorMessage = body["errorMessage"].get<std::string>();
    }
    if (body.contains("errorDetails") && body["errorDetails"].is_object()) {
        for (const auto& [name, messages] : body["errorDetails"].items()) {
            auto& list = e.errorDetails[name];
            if (messages.is_array()) {
                for (const auto& m : messages) list.push_back(m.is_string() ? m.get<std::string>() : m.dump());
            } else {
                list.push_back(messages.is_string() ? messages.get<std::string>() : messages.dump());
            }
        }
    }
    if (e.error.empty()) e.error = ToString(response.category);
    if (e.errorMessage.empty()) e.errorMessage = response.error;
    return e;
}

AccountClient::AccountClient(std::string baseUrl, std::chrono::milliseconds timeout)
    : baseUrl_(std::move(baseUrl)), timeout_(timeout) {}

AccountClient::~AccountClient() { *alive_ = false; }

void AccountClient::Post(std::function<void()> work) {
    std::weak_ptr<bool> alive = alive_;
    Engine::MainThreadQueue::Post([alive, work = std::move(work)] {
        if (auto a = alive.lock(); a && *a) work();
    });
}

void AccountClient::FinishLogin(const HttpResponse& response,
                                const std::function<void(const AccountLoginResult&)>& onDone) {
    AccountLoginResult result;
    if (!response.Ok()) {
        result.error = AccountErrorFrom(response);
    } else {
        const auto body = ParseObject(response.body);
        if (body.contains("accountId") && body["accountId"].is_string() && body.contains("sessionToken") &&
            body["sessionToken"].is_string() && !body["sessionToken"].get_ref<const std::string&>().empty()) {
            result.ok = true;
            result.accountId = body["accountId"].get<std::string>();
            result.newlyCreated = body.value("newlyCreated", false);
            sessionToken_ = body["sessionToken"].get<std::string>();
        } else {
            result.error = Malformed();
        }
    }
    Post([onDone, result = std::move(result)] {
        if (onDone) onDone(result);
    });
}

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
                            AccountDataResult result;
                            if (!r.Ok()) {
                                result.error = AccountErrorFrom(r);
                            } else {
                                const auto body = ParseObject(r.body);
                                if (body.contains("data") && body["data"].is_object()) {
                                    result.ok = true;
                                    for (const auto& [key, value] : body["data"].items()) {
                                        if (!value.is_string()) {
                                            result.ok = false;
                                            break;
                                        }
                                        result.data[key] = value.get<std::string>();
                                    }
                                }
                                if (!result.ok) {
                                    result.data.clear();
                                    result.error = Malformed();
                                }
                            }
                            Post([onDone, result = std::move(result)] {
                                if (onDone) onDone(result);
                            });
                        });
}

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
