/*
 * Logs the player in to the cloud account service and exchanges the stored records with it. A
 * successful answer reaches OnLoginSuccess, which uploads for a repeated or newly created log-in
 * and otherwise downloads the cloud copy over the stored texts. Time ticks later start periodic
 * uploads, each after a connection check. CloudKeys, CloudCopy and ParsesAsRecord describe one set
 * of records and have to change together. The log-ins share the members onDone and loginType, so
 * one should be answered before the next starts.
 */
#include "core/account/PlayFabManager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/PlayerData.h"
#include "core/RevaroPlayerData.h"
#include "core/Utility.h"
#include "core/account/AccountLinks.h"
#include "core/account/DeviceIdentity.h"
#include "core/account/FacebookManager.h"
#include "core/account/GameEntryView.h"
#include "core/assets/CommonUIManager.h"
#include "core/net/ConnectionChecker.h"
#include "core/net/ServiceAddress.h"
#include "engine/json/JsonUtility.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "inventory/records/ChestSystemData.h"
#include "progression/records/TaskEventHandler.h"

namespace Kovra::Verivi {

using Engine::PlayerPrefs;

namespace {

constexpr std::string_view kCosmetics = Constants::COSMETICS_DATA_PREFS;

// The stored text wins here and the fallback supplies a default for a key not stored yet.
// OwnerTextOr has the opposite order: it asks the owner first and reads the stored text if no
// owner is bound. Both end in an empty JSON object.
std::string StoredOr(std::string_view key, const std::function<std::string()>& fallback) {
    if (PlayerPrefs::HasKey(key)) return PlayerPrefs::GetString(key);
    return fallback ? fallback() : std::string("{}");
}

std::string OwnerTextOr(std::string_view key, const std::function<std::string()>& owner) {
    if (owner) return owner();
    return PlayerPrefs::GetString(key, "{}");
}

bool IsJsonObject(std::string_view text) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // instead of throwing. Valid JSON that is no object, such as [] or 12, fails the second test.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    return !parsed.is_discarded() && parsed.is_object();
}

void HideBufferingView() {
    if (CommonUIManager::Instance && CommonUIManager::Instance->bufferingView) {
        CommonUIManager::Instance->bufferingView->HideView();
    }
}

}  // namespace

void PlayFabManager::Awake() {
    Instance = Engine::Ref<PlayFabManager>(this);
    accountBinding_.emplace(IPlayerAccount::Instance, *this);
    // The address is read once, here. A serviceUrl set after Awake has no effect on this manager's
    // client.
    const std::string url = serviceUrl.empty() ? ServiceAddress::BaseUrl() : serviceUrl;
    client_ = std::make_unique<Platform::AccountClient>(url);
    client_->SetTitleId(TITLE_ID);
}

void PlayFabManager::OnDisable() { UnsubscribePeriodicUpload(); }

void PlayFabManager::OnDestroy() {
    // The tick handler captures this manager, so it has to be removed before the manager goes.
    // After OnDisable the token is already 0 and this call does nothing.
    UnsubscribePeriodicUpload();
    accountBinding_.reset();
    if (Instance.get() == this) Instance = {};
}

bool PlayFabManager::IsSocialLoggedIn() const {
    const FacebookManager* fb = FacebookManager::Instance();
    return fb != nullptr && fb->IsLoggedIn();
}

std::string PlayFabManager::SocialUserName() const {
    const FacebookManager* fb = FacebookManager::Instance();
    return fb != nullptr ? fb->facebookName : std::string();
}

Login PlayFabManager::StoredLoginType() {
    const int stored = PlayerPrefs::GetInt(Constants::LOGIN_KEY, 0);
    // A number outside the known types counts as None: a stored 3 opens the entry panel instead of
    // starting a log-in.
    return stored == 1 ? Login::Guest : stored == 2 ? Login::FB : Login::None;
}

void PlayFabManager::LoginWithCustomID(std::function<void()> onDoneAction) {
    onDone = std::move(onDoneAction);
    // The type is set before the request because the answer does not carry it; OnLoginSuccess
    // reads it from the member to choose between upload and download.
    loginType = Login::Guest;
    client_->LoginWithCustomID(DeviceIdentity::DeviceUniqueIdentifier(), true,
                               [this](const Platform::AccountLoginResult& result) {
                                   if (result.ok) {
                                       OnLoginSuccess(result);
                                   } else {
                                       OnLoginFailed(result.error);
                                   }
                               });
}

// Takes no continuation and leaves onDone as it is, so the caller sets onDone first, as
// DeleteCustomIdPlayerToLoginWithFB does.
void PlayFabManager::LoginWithFaceBook() {
    loginType = Login::FB;
    const FacebookManager* fb = FacebookManager::Instance();
    const std::string token = fb != nullptr ? fb->FacebookAccessToken() : std::string();
    client_->LoginWithSocialToken(token, true, [this](const Platform::AccountLoginResult& result) {
        if (result.ok) {
            OnLoginSuccess(result);
        } else {
            OnLoginFailed(result.error);
        }
    });
}

void PlayFabManager::OnLoginSuccess(const Platform::AccountLoginResult& result) {
    // Subscribing again is harmless, since a token that is already set makes the call return.
    // Repeated log-ins therefore share one tick handler.
    SubscribePeriodicUpload();
    playFabId = result.accountId;
    Logger::LogError("PlayFabId: " + playFabId);
    if (loginType == Login::FB) {
        DailyTaskSystem::TaskEventHandler::RaiseProgressEvent(DailyTaskSystem::TaskType::COMPLETE_FACEBOOK_LOGIN, 1);
    }
    const auto store = [this] { PlayerPrefs::SetInt(Constants::LOGIN_KEY, static_cast<int>(loginType)); };
    // The comparison has to come before store(), which would make both sides equal. With Guest (1)
    // stored and a social log-in (2), the types differ: a new account then gets the phone's
    // records, while an existing one is downloaded.
    if (StoredLoginType() == loginType) {
        Logger::Log("Auto login Successful");
        store();
        // The continuation runs before SaveData gathers the copy, so records it changes at once
        // are part of this upload.
        if (auto done = onDone) done();
        SaveData(std::function<void()>{});
    } else if (result.newlyCreated) {
        Logger::Log("New playfbID Created");
        store();
        if (auto done = onDone) done();
        SaveData(std::function<void()>{});
    } else {
        // The type is stored only once the copy is on the phone: stored earlier, a failed download
        // followed by a restart would count as an auto log-in and upload defaults over the copy.
        Logger::Log("Loged In to playfbID");
        DownloadCloudCopy();
    }
}

void PlayFabManager::DownloadCloudCopy() {
    client_->GetUserData([this](const Platform::AccountDataResult& result) {
        if (!result.ok) {
            Logger::LogError(ErrorReport(result.error));
            ShowLoginFailed();
            return;
        }
        // The texts are collected first and written after the whole answer has passed. If the
        // third of five records cannot be read, the first two have not replaced anything yet. A
        // key the answer lacks keeps its stored text.
        std::map<std::string, std::string> accepted;
        for (const auto& [key, text] : result.data) {
            // An unknown key is skipped and the download goes on, unlike an unreadable record,
            // which ends it.
            const auto keys = CloudKeys();
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                Logger::LogError("PlayFabManager: the cloud copy's key " + key + " is not one of the copy; ignored");
                continue;
            }
            if (!ParsesAsRecord(key, text)) {
                Logger::LogError("PlayFabManager: the cloud copy's " + key + " cannot be read; nothing is written");
                ShowLoginFailed();
                return;
            }
            accepted[key] = text;
        }
        for (const auto& [key, text] : accepted) PlayerPrefs::SetString(key, text);
        // The type is written next to the records and saved with them, so the next start with the
        // same log-in type takes the upload branch of OnLoginSuccess.
        PlayerPrefs::SetInt(Constants::LOGIN_KEY, static_cast<int>(loginType));
        PlayerPrefs::Save();
        if (auto done = onDone) done();
    });
}

// DownloadCloudCopy ignores a key that is not listed here, so a record added to CloudCopy alone
// would be uploaded but not restored. The list has ten keys, or nine while the ad pass key is
// empty.
std::vector<std::string> PlayFabManager::CloudKeys() {
    std::vector<std::string> keys = {std::string(Constants::PLAYER_DATA_PREFS),
                                     std::string(Constants::PLAYER_PROFILE_DATA_PREFS),
                                     std::string(Constants::TUTORIAL_STATE_DATA_PREFS),
                                     std::string(Constants::CHEST_SYSTEM_DATA_PREFS),
                                     std::string(kCosmetics)};
    if (!AccountLinks::commonAdPassPrefsKey.empty()) keys.push_back(AccountLinks::commonAdPassPrefsKey);
    keys.push_back(std::string(Constants::HOTPLATE_DATA_PREFS));
    keys.push_back(std::string(Constants::DAILY_TASK_DATA_PREFS));
    keys.push_back(std::string(Constants::VERIVI_PASS_DATA_PREFS));
    keys.push_back(std::string(Constants::EPIC_RUSH_EVENT_DATA));
    return keys;
}

// Four records are read into their own types, so a text with the wrong structure is refused. The
// rest have to be a listed key and a JSON object: {} passes, [] does not.
bool PlayFabManager::ParsesAsRecord(std::string_view key, std::string_view text) {
    if (key == Constants::PLAYER_DATA_PREFS) return Engine::JsonUtility::FromJson<RevaroPlayerData>(text).has_value();
    if (key == Constants::PLAYER_PROFILE_DATA_PREFS) return Engine::JsonUtility::FromJson<PlayerData>(text).has_value();
    if (key == Constants::TUTORIAL_STATE_DATA_PREFS) {
        return Engine::JsonUtility::FromJson<TutorialStateData>(text).has_value();
    }
    if (key == Constants::CHEST_SYSTEM_DATA_PREFS) {
        return Utility::DeserializeObject<ChestSystem::ChestSystemData>(text).has_value();
    }
    const auto keys = CloudKeys();
    if (std::find(keys.begin(), keys.end(), std::string(key)) == keys.end()) return false;
    // The other records belong to their managers, which read them in their own form; each is a
    // JSON object written by the common JSON writer.
    return IsJsonObject(text);
}

std::map<std::string, std::string> PlayFabManager::CloudCopy() const {
    std::map<std::string, std::string> copy;
    const DataManager* data = DataManager::Instance.get();
    // Without a DataManager its four records are left out of the map, rather than being sent as
    // empty texts.
    if (data != nullptr) {
        copy[std::string(Constants::PLAYER_DATA_PREFS)] = data->RevaroPlayerDataText();
        copy[std::string(Constants::PLAYER_PROFILE_DATA_PREFS)] = data->PlayerProfileData();
        copy[std::string(Constants::TUTORIAL_STATE_DATA_PREFS)] = data->TutorialStateDataText();
        copy[std::string(Constants::CHEST_SYSTEM_DATA_PREFS)] = data->ChestSystemData();
    }
    copy[std::string(kCosmetics)] = OwnerTextOr(kCosmetics, AccountLinks::cosmeticsUnlockDataPrefs);
    if (!AccountLinks::commonAdPassPrefsKey.empty()) {
        copy[AccountLinks::commonAdPassPrefsKey] =
            OwnerTextOr(AccountLinks::commonAdPassPrefsKey, AccountLinks::adPassSystemData);
    }
    copy[std::string(Constants::HOTPLATE_DATA_PREFS)] =
        OwnerTextOr(Constants::HOTPLATE_DATA_PREFS, AccountLinks::hotPlatesSaveData);
    copy[std::string(Constants::DAILY_TASK_DATA_PREFS)] =
        OwnerTextOr(Constants::DAILY_TASK_DATA_PREFS, AccountLinks::currentDailyTaskData);
    copy[std::string(Constants::VERIVI_PASS_DATA_PREFS)] =
        StoredOr(Constants::VERIVI_PASS_DATA_PREFS, AccountLinks::veriviPassDefaultData);
    copy[std::string(Constants::EPIC_RUSH_EVENT_DATA)] =
        StoredOr(Constants::EPIC_RUSH_EVENT_DATA, AccountLinks::epicRushDefaultData);
    return copy;
}

// Uploads the whole copy. The completion runs on success; when nobody is logged in or the service
// reports an error, it is not called.
void PlayFabManager::SaveData(std::function<void()> onDoneAction) {
    if (playFabId.empty() || !client_->IsClientLoggedIn()) {
        Logger::LogError("PlayFabManager: not logged in; nothing is uploaded");
        return;
    }
    const std::uint64_t id = nextUploadId_++;
    // An upload without completion leaves a pending one in place, so a periodic upload never
    // takes a log-out's continuation away.
    if (onDoneAction) {
        // One completion can be pending. A later upload that brings its own replaces the earlier
        // one, whose answer then no longer matches the id.
        onDataSaved = std::move(onDoneAction);
        uploadWithCompletion_ = id;
    }
    lastSaveTime = DataManager::Instance ? DataManager::Instance->ticks : 0;
    // The interval counts from the start of an upload, not from its success, so a failed one is
    // followed by another full interval. OnTimeTick uses this value and not lastSaveTime.
    lastSaveSecond_ = secondsCounted_;
    fullUploadsStarted_++;
    client_->UpdateUserData(CloudCopy(), [this, id](const Platform::AccountResult& result) {
        if (!result.ok) {
            HideBufferingView();
            Logger::LogError(ErrorReport(result.error));
            // Only the upload that brought the completion may drop it. If upload 7 has one and
            // periodic upload 8 fails, 8 does not match 7 and the completion stays. Ids start at
            // 1, so 0 means that none is pending.
            if (id == uploadWithCompletion_) {
                onDataSaved = nullptr;
                uploadWithCompletion_ = 0;
            }
            return;
        }
        Logger::Log("Data saved successfully");
        if (id == uploadWithCompletion_) {
            uploadWithCompletion_ = 0;
            // The members are emptied before the call, so a completion that starts a new upload
            // with its own completion does not have that one wiped afterwards.
            auto done = std::exchange(onDataSaved, nullptr);
            if (done) done();
        }
    });
}

// Sends one record without touching the upload ids, the pending completion or the save times, so
// it does not postpone the periodic full upload.
void PlayFabManager::SaveData(const std::string& key, const std::string& value) {
    if (!client_->IsClientLoggedIn()) return;
    client_->UpdateUserData({{key, value}}, [](const Platform::AccountResult& result) {
        if (result.ok) {
            Logger::Log("Data saved successfully");
        } else {
            Logger::LogError(ErrorReport(result.error));
        }
    });
}

void PlayFabManager::DeleteCustomIdPlayerToLoginWithFB(std::function<void()> onDoneAction) {
    onDone = std::move(onDoneAction);
    // Without an account id there is no guest account to remove, and the social log-in starts
    // directly.
    if (playFabId.empty()) {
        LoginWithFaceBook();
        return;
    }
    // The steps are nested because each needs the answer before it. A failed lookup or a failed
    // deletion is logged and still leads to the social log-in, so each path ends in
    // LoginWithFaceBook.
    client_->GetAccountInfo(playFabId, [this](const Platform::AccountResult& info) {
        if (!info.ok) {
            Logger::Log("PlayFab account does not exist " + ErrorReport(info.error));
            LoginWithFaceBook();
            return;
        }
        client_->DeleteOwnGuestAccount([this](const Platform::AccountResult& deleted) {
            if (!deleted.ok) Logger::LogError(ErrorReport(deleted.error));
            LoginWithFaceBook();
        });
    });
}

void PlayFabManager::OnLogOut() {
    // With the id cleared, a full SaveData and the periodic upload both refuse to start. The
    // stored login type is not changed here.
    playFabId.clear();
    UnsubscribePeriodicUpload();
    client_->ForgetSession();
}

void PlayFabManager::OnLoginFailed(const Platform::AccountError& error) {
    Logger::LogError(ErrorReport(error));
    ShowLoginFailed();
}

void PlayFabManager::ShowLoginFailed() {
    HideBufferingView();
    auto retry = [this] {
        // A retry needs a way back in: the entry screen, which logs in again at once with a
        // stored type and otherwise offers both log-ins.
        if (GameEntryView* view = GameEntryView::Instance.get()) view->ShowView(onDone);
    };
    if (AccountLinks::showSingleButtonPopup) {
        AccountLinks::showSingleButtonPopup("Login Failed!", "Please Try Again!", retry);
    } else {
        Logger::LogError("Login Failed! Please Try Again!");
    }
}

std::string PlayFabManager::ErrorReport(const Platform::AccountError& error) {
    // Code 12 with the message Bad input and a detail Name holding a and b gives "Error Code: 12 |
    // Error: Bad input", then a new line with "Name: a, b".
    std::string report = "Error Code: " + std::to_string(error.code) + " | Error: " + error.errorMessage;
    for (const auto& [name, messages] : error.errorDetails) {
        std::string joined;
        for (const auto& m : messages) joined += (joined.empty() ? "" : ", ") + m;
        report += "\n" + name + ": " + joined;
    }
    return report;
}

void PlayFabManager::SubscribePeriodicUpload() {
    // A token of 0 stands for not subscribed, here and in UnsubscribePeriodicUpload.
    if (tickToken_ != 0) return;
    tickToken_ = EventManager::onTimeTick.Add([this](int ticks) { OnTimeTick(ticks); });
}

void PlayFabManager::UnsubscribePeriodicUpload() {
    if (tickToken_ == 0) return;
    EventManager::onTimeTick.Remove(tickToken_);
    tickToken_ = 0;
}

void PlayFabManager::OnTimeTick(int ticks) {
    // A count below the last one comes from a ticker started anew by a later pass.
    secondsCounted_ += ticks >= lastTickCount_ ? ticks - lastTickCount_ : ticks;
    // With a last count of 4, the counts 5, 65 and 2 add 1, 60 and 2 seconds: a normal tick, a
    // jump after a resume and a restarted ticker.
    lastTickCount_ = ticks;
    ConnectionChecker* checker = ConnectionChecker::Instance.get();
    // Another overriding check (the start-up chain's) stops ours without an answer; left waiting,
    // the periodic upload would never come again in this run.
    if (checkingConnectionForDataSave && (checker == nullptr || !checker->IsCheckRunning(dataSaveCheck_))) {
        checkingConnectionForDataSave = false;
        dataSaveCheck_ = 0;
    }
    // With the default of 180 and a last save at second 200, the upload is due from second 380.
    // The test is repeated at each tick, so an attempt that ends without an upload is tried again
    // at a later tick.
    if (secondsCounted_ - lastSaveSecond_ < dataSaveIntervalInSeconds || checkingConnectionForDataSave) return;
    if (playFabId.empty() || !client_->IsClientLoggedIn()) return;
    if (checker == nullptr) return;
    // Set before the call, so that an answer given inside CheckConnection can clear it and is not
    // overwritten afterwards.
    checkingConnectionForDataSave = true;
    dataSaveCheck_ = checker->CheckConnection(
        [this](bool ok) {
            checkingConnectionForDataSave = false;
            dataSaveCheck_ = 0;
            if (ok) SaveData(std::function<void()>{});
        },
        true);
    // An id of 0 is taken as no check started; the flag is released so that a later tick can ask
    // again.
    if (dataSaveCheck_ == 0) checkingConnectionForDataSave = false;
}

}  // namespace Kovra::Verivi
