/*
 * Runs the social log-in from session check to linked game account, and the log-out back to a
 * fresh start. A log-in reuses an open session or asks for permissions, fetches the profile, saves
 * its id and then hands over to the account manager with the stored completion callback. Failures
 * meet in one handler that shows a message. The work continues in client callbacks, so the token
 * and completion callback are kept as members between steps. Awake must run before a log-in, since
 * it creates the client.
 */
#include "core/account/FacebookManager.h"

#include <utility>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/Utility.h"
#include "core/account/AccountLinks.h"
#include "core/account/GameEntryView.h"
#include "core/account/PlayFabManager.h"
#include "core/account/SocialLoginScreen.h"
#include "core/assets/AssetManager.h"
#include "core/assets/CommonUIManager.h"
#include "core/net/ServiceAddress.h"
#include "core/net/WebScrapper.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "platform/http/JsonAnswer.h"

namespace Kovra::Verivi {

using Engine::PlayerPrefs;

namespace {

void HideBufferingView() {
    if (CommonUIManager::Instance && CommonUIManager::Instance->bufferingView) {
        CommonUIManager::Instance->bufferingView->HideView();
    }
}

// Without an asset manager this is an empty sprite, which callers pass on as the fallback picture.
Engine::SpritePtr DefaultAvatar() {
    return AssetManager::Instance ? AssetManager::Instance->spriteDefaultAvtaar : Engine::SpritePtr{};
}

}  // namespace

void FacebookManager::Log(const std::string& text) { Logger::Log("<color=cyan>FB - " + text + "</color>"); }

void FacebookManager::Awake() {
    instance_ = Engine::Ref<FacebookManager>(this);
    // An address set on the component takes precedence over the common service address.
    const std::string url = serviceUrl.empty() ? ServiceAddress::BaseUrl() : serviceUrl;
    client_ = std::make_unique<Platform::SocialClient>(url);
    screen_ = Engine::Ref<SocialLoginScreen>(SocialLoginScreen::Create());
    // The screen is this manager's, not the scene's: a scene load must not take it away while the
    // manager lives on and still asks through it.
    Engine::World::Current().MarkKeepAlive(screen_->gameObject());
    client_->namePrompt = [this](Platform::SocialClient::NameAnswer answer) {
        // If the screen is gone, the request is answered with nothing so that the client still
        // gets its reply.
        if (!screen_) {
            answer(std::nullopt);
            return;
        }
        screen_->Ask(std::move(answer), [this](bool shown) { OnHideUnity(shown); });
    };
    if (client_->IsInitialized()) {
        client_->ActivateApp();
    } else {
        client_->Init([this](bool ok) {
            if (ok) {
                client_->ActivateApp();
            } else {
                Log("Failed to Initialize the Facebook SDK");
            }
        });
    }
}

void FacebookManager::OnDestroy() {
    // The screen was marked to outlive scene loads, so it has to be destroyed together with its
    // manager.
    if (screen_) Engine::Object::Destroy(screen_->gameObject());
    // The shared reference is cleared only if it still points here; a manager that woke later
    // keeps its place.
    if (instance_.get() == this) instance_ = {};
}

// A time scale of 0 halts game time while the log-in screen covers the game, and 1 resumes it at
// normal speed.
void FacebookManager::OnHideUnity(bool isGameShown) { Engine::Time::setTimeScale(isGameShown ? 1.0f : 0.0f); }

// Tries the cheapest route first: a session already open, then one the status check restores, and
// last the permission request. The callback is stored because both the account step and a later
// retry need it after this call has returned.
void FacebookManager::Login(std::function<void()> onLoginDoneAction) {
    onLoginDone = std::move(onLoginDoneAction);
    if (client_->IsLoggedIn()) {
        OnLoggedIn();
        return;
    }
    // Emptied before asking, so that a failure in the steps below leaves no old token for
    // OnLoginFailed to find.
    facebookAccessToken_.clear();
    client_->GetLoginStatus([this](const std::string& statusError) {
        Log("Login Callback : " + statusError);
        if (statusError.empty() && client_->IsLoggedIn()) {
            OnLoggedIn();
            return;
        }
        client_->LogInWithReadPermissions(permissions, [this](const std::string& error) {
            Log("Login Callback : " + error);
            if (error.empty() && client_->IsLoggedIn()) {
                OnLoggedIn();
            } else {
                OnLoginFailed();
            }
        });
    });
}

void FacebookManager::OnLoggedIn() {
    Log("Logged In :)");
    facebookAccessToken_ = client_->AccessToken();
    client_->API(std::string(Constants::DATA_QUERY), [this](const std::string& json, const std::string& error) {
        // The session is checked again because it may have ended while the profile request was
        // under way.
        if (!error.empty() || !client_->IsLoggedIn()) {
            OnLoginFailed();
            return;
        }
        const auto answer = Platform::JsonAnswer::Object(json);
        const std::string* profileId = answer ? Platform::JsonAnswer::String(*answer, "id") : nullptr;
        // The id is required, as the profile is stored under it, whereas a missing name just
        // becomes empty text.
        if (profileId == nullptr) {
            OnLoginFailed();
            return;
        }
        Log("Facebook Data Fetched");
        const std::string* name = Platform::JsonAnswer::String(*answer, "name");
        facebookName = name != nullptr ? *name : std::string();
        const std::string id = *profileId;
        if (DataManager* data = DataManager::Instance.get()) {
            data->playerData.facebookId = id;
            // Saved at once: the start-up chain reloads the profile from the settings next.
            data->SavePlayerProfileData();
        }
        const auto url = Utility::GetFacebookPicURL(id);
        WebScrapper* scrapper = WebScrapper::Instance();
        if (url && scrapper != nullptr) {
            // The download callback captures nothing and looks the data manager up again, since
            // either manager may be gone when the picture arrives.
            scrapper->LoadImageFromURL(*url, DefaultAvatar(), [](Engine::SpritePtr sprite) {
                if (DataManager* data = DataManager::Instance.get()) {
                    data->playerData.avatarId = AvatarId::Avatar0;
                    data->SavePlayerProfileData();
                }
                if (AccountLinks::addFaceBookProfilePic) AccountLinks::addFaceBookProfilePic(sprite);
                EventManager::RaiseOnProfilePicReceived();
            });
        }
        // The account step does not wait for the picture, so a slow or failed download cannot hold
        // up the log-in.
        if (PlayFabManager* pf = PlayFabManager::Instance.get()) pf->DeleteCustomIdPlayerToLoginWithFB(onLoginDone);
    });
}

void FacebookManager::OnLoginFailed() {
    Log("Login Failed :(");
    HideBufferingView();
    auto retry = [this] {
        // A token is present here only when log-in itself succeeded and the profile request
        // failed; in that case closing the message opens the entry view again with the same
        // callback. If log-in was refused or cancelled, closing it does nothing more.
        if (facebookAccessToken_.empty()) return;
        if (GameEntryView* view = GameEntryView::Instance.get()) view->ShowView(onLoginDone);
    };
    if (AccountLinks::showSingleButtonPopup) AccountLinks::showSingleButtonPopup("Login Failed", "Please try again!", retry);
}

void FacebookManager::LogOut() {
    if (AccountLinks::onFaceBookLogOut) AccountLinks::onFaceBookLogOut();
    PlayFabManager* pf = PlayFabManager::Instance.get();
    if (pf == nullptr) return;
    // Everything below waits for SaveData to call back, because the settings it may still need are
    // erased here. Without an account manager the log-out ends before this point and the settings
    // stay.
    pf->SaveData([this] {
        HideBufferingView();
        client_->LogOut();
        if (PlayFabManager* manager = PlayFabManager::Instance.get()) manager->OnLogOut();
        facebookAccessToken_.clear();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
        // The session and terms hooks run after the erase, or what they store in the settings
        // would be wiped with the rest. Loading the scene comes last so that it starts from the
        // reset state.
        if (AccountLinks::startSessionAgain) AccountLinks::startSessionAgain();
        if (AccountLinks::acceptTermsAndConditions) AccountLinks::acceptTermsAndConditions();
        if (AccountLinks::addFaceBookProfilePic) AccountLinks::addFaceBookProfilePic(DefaultAvatar());
        if (AccountLinks::loadUIScene) AccountLinks::loadUIScene();
    });
}

}  // namespace Kovra::Verivi
