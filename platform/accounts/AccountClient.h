#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/CallSite.h"

#include "platform/http/HttpClient.h"

namespace Platform {

// What the account service said when a call failed: its code, name and message, and per detail
// name the messages that explain it. A call that never reached the service has code 0 and the
// transport's text as message.
struct AccountError {
    int code = 0;
    std::string error;
    std::string errorMessage;
    std::map<std::string, std::vector<std::string>> errorDetails;
};

struct AccountLoginResult {
    bool ok = false;
    std::string accountId;
    bool newlyCreated = false;
    AccountError error;
};

struct AccountResult {
    bool ok = false;
    AccountError error;
};

struct AccountDataResult {
    bool ok = false;
    std::map<std::string, std::string> data;
    AccountError error;
};

// The cloud account service of verivi-server. A log-in keeps the session token in this object's
// memory only (never logged, never stored); every later call acts for that session. Completions
// run on the main thread, never inside the call that started them. Use from the main thread.
class AccountClient {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    // baseUrl such as "http://127.0.0.1:7350", without a trailing slash.
    explicit AccountClient(std::string baseUrl, std::chrono::milliseconds timeout = kDefaultTimeout);
    ~AccountClient();
    AccountClient(const AccountClient&) = delete;
    AccountClient& operator=(const AccountClient&) = delete;

    // The title's public id; it names the game, it is not a credential.
    void SetTitleId(std::string titleId) { titleId_ = std::move(titleId); }
    const std::string& TitleId() const { return titleId_; }
    const std::string& BaseUrl() const { return baseUrl_; }

    void LoginWithCustomID(const std::string& customId, bool createAccount,
                           std::function<void(const AccountLoginResult&)> onDone);
    void LoginWithSocialToken(const std::string& accessToken, bool createAccount,
                              std::function<void(const AccountLoginResult&)> onDone);
    // The service answers only for the caller's own account.
    void GetAccountInfo(const std::string& accountId, std::function<void(const AccountResult&)> onDone);
    void GetUserData(std::function<void(const AccountDataResult&)> onDone);
    void UpdateUserData(const std::map<std::string, std::string>& data, std::function<void(const AccountResult&)> onDone);
    // Deletes the session's own guest account on the server; the session ends with it.
    void DeleteOwnGuestAccount(std::function<void(const AccountResult&)> onDone);

    bool IsClientLoggedIn() const { return !sessionToken_.empty(); }

    // How the service's answers are read: pure functions of the answer, whatever a server sent.
    struct LogInAnswer {
        AccountLoginResult result;
        std::string sessionToken;  // when result.ok
    };
    static LogInAnswer ReadLogInAnswer(const HttpResponse& response);
    static AccountDataResult ReadDataAnswer(const HttpResponse& response);
    // Drops the session held in memory.
    void ForgetSession() { sessionToken_.clear(); }

private:
    // Work for the main thread; the place that posts it is what the log names if it fails.
    void Post(std::function<void()> work, Engine::CallSite from = {});
    void FinishLogin(const HttpResponse& response, const std::function<void(const AccountLoginResult&)>& onDone);

    std::string baseUrl_;
    std::chrono::milliseconds timeout_;
    std::string titleId_;
    std::string sessionToken_;
    HttpClient http_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The error report of a failed answer, from the service's error body when there is one.
AccountError AccountErrorFrom(const HttpResponse& response);

}  // namespace Platform
