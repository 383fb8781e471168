#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "core/account/SocialLoginScreen.h"
#include "engine/object/Ref.h"
#include "platform/social/SocialClient.h"

namespace Kovra::Verivi {



// The client of the social login service: log-in ending in the account log-in, the user's name,
// id and picture, and log-out. Main thread only.
class FacebookManager : public Engine::Component {
public:
    static FacebookManager* Instance() { return instance_.get(); }
    // The social service; an empty text takes verivi-server on the App's server address.
    static inline std::string serviceUrl;

    std::string facebookName;
    std::vector<std::string> permissions = {"public_profile"};
    std::function<void()> onLoginDone;

    // In memory only: never written to the settings and never logged.
    const std::string& FacebookAccessToken() const { return facebookAccessToken_; }

    void Login(std::function<void()> onLoginDoneAction);
    void LogOut();
    bool IsLoggedIn() const { return client_ && client_->IsLoggedIn(); }

    Platform::SocialClient& Client() { return *client_; }
    SocialLoginScreen* LoginScreen() const { return screen_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoggedIn();
    void OnLoginFailed();
    void OnHideUnity(bool isGameShown);
    static void Log(const std::string& text);

    static inline Engine::Ref<FacebookManager> instance_;
    std::unique_ptr<Platform::SocialClient> client_;
    Engine::Ref<SocialLoginScreen> screen_;
    std::string facebookAccessToken_;
};

}  // namespace Kovra::Verivi
