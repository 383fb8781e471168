#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/CallSite.h"

#include "platform/http/HttpClient.h"

namespace Platform {

// The social login service of verivi-server's stand-in network. Its log-in asks the person for
// the name to log in with through namePrompt (a screen of the game's own); the name is asked once
// per run and remembered, so a later log-in of the run goes on without the screen. The access
// token lives in this object's memory only. Completions run on the main thread, never inside the
// call that started them. Use from the main thread.
class SocialClient {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    // Hands back the typed name, or nothing when the person closed the screen.
    using NameAnswer = std::function<void(std::optional<std::string>)>;
    using NamePrompt = std::function<void(NameAnswer)>;
    // An empty error text means success.
    using ErrorCallback = std::function<void(const std::string& error)>;

    explicit SocialClient(std::string baseUrl, std::chrono::milliseconds timeout = kDefaultTimeout);
    ~SocialClient();
    SocialClient(const SocialClient&) = delete;
    SocialClient& operator=(const SocialClient&) = delete;

    bool IsInitialized() const { return initialized_; }
    void Init(std::function<void(bool ok)> onDone);
    void ActivateApp() { activations_++; }
    int Activations() const { return activations_; }

    bool IsLoggedIn() const { return !accessToken_.empty(); }
    const std::string& AccessToken() const { return accessToken_; }
    const std::string& UserId() const { return userId_; }

    // Whether this run already has a logged-in user; the stand-in keeps none across runs.
    void GetLoginStatus(ErrorCallback onDone);
    // Asks namePrompt for a name unless one was typed in this run, then logs in with it.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, ErrorCallback onDone);
    // A graph query such as "me?fields=name,picture.type(large)"; the answer's JSON text or an error.
    void API(const std::string& query, std::function<void(const std::string& json, const std::string& error)> onDone);
    void LogOut();

    NamePrompt namePrompt;

private:
    // Work for the main thread; the place that posts it is what the log names if it fails.
    void Post(std::function<void()> work, Engine::CallSite from = {});
    void LogInWithName(const std::string& name, ErrorCallback onDone);

    std::string baseUrl_;
    std::chrono::milliseconds timeout_;
    bool initialized_ = false;
    int activations_ = 0;
    std::string accessToken_;
    std::string userId_;
    std::optional<std::string> typedName_;
    HttpClient http_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Platform
