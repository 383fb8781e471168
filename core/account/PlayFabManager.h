#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IGameManager.h"
#include "core/account/Login.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "platform/accounts/AccountClient.h"

namespace Kovra::Verivi {

// The client of the cloud account service: guest and social log-in, the cloud copy of the
// player's data (download, full and single-key upload, the periodic upload) and the hand-over of
// a guest account to a social one. Main thread only.
class PlayFabManager : public Engine::Component, public IPlayerAccount {
public:
    static inline Engine::Ref<PlayFabManager> Instance;
    static constexpr const char* TITLE_ID = "7E0B2";
    // The account service; an empty text takes verivi-server on the App's server address.
    static inline std::string serviceUrl;

    Login loginType = Login::None;
    int dataSaveIntervalInSeconds = 180;
    std::string playFabId;
    std::function<void()> onDone;
    int lastSaveTime = 0;
    std::function<void()> onDataSaved;
    bool checkingConnectionForDataSave = false;

    void LoginWithCustomID(std::function<void()> onDoneAction);
    void LoginWithFaceBook();
    void DeleteCustomIdPlayerToLoginWithFB(std::function<void()> onDoneAction);
    void SaveData(std::function<void()> onDoneAction);
    void SaveData(const std::string& key, const std::string& value);
    void OnLogOut();
    void OnLoginFailed(const Platform::AccountError& error);

    // The stored login type.
    static Login StoredLoginType();
    // The ten keys of the cloud copy with the texts a full upload sends.
    std::map<std::string, std::string> CloudCopy() const;
    static std::vector<std::string> CloudKeys();
    // Whether `text` reads as the record kept under `key`; false for a key outside the copy.
    static bool ParsesAsRecord(std::string_view key, std::string_view text);
    static std::string ErrorReport(const Platform::AccountError& error);

    Platform::AccountClient& Client() { return *client_; }
    // Full uploads started, and those that reached the service; for the views and for tests.
    int fullUploadsStarted() const { return fullUploadsStarted_; }
    bool isPeriodicUploadSubscribed() const { return tickToken_ != 0; }

    // IPlayerAccount
    std::string PlayFabId() const override { return playFabId; }
    bool IsSocialLoggedIn() const override;
    std::string SocialUserName() const override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Binding<IPlayerAccount>::Scope> accountBinding_;
    void OnLoginSuccess(const Platform::AccountLoginResult& result);
    void DownloadCloudCopy();
    void SubscribePeriodicUpload();
    void UnsubscribePeriodicUpload();
    void OnTimeTick(int ticks);
    void ShowLoginFailed();

    std::unique_ptr<Platform::AccountClient> client_;
    int tickToken_ = 0;
    // Seconds of the record's tick count since this manager was made, the seconds that a resume
    // adds included. The ticker's own count restarts at every pass of the start-up chain; this
    // one goes on.
    std::int64_t secondsCounted_ = 0;
    int lastTickCount_ = 0;
    std::int64_t lastSaveSecond_ = 0;
    // The connection check a periodic upload waits for.
    std::uint64_t dataSaveCheck_ = 0;
    std::uint64_t nextUploadId_ = 1;
    std::uint64_t uploadWithCompletion_ = 0;
    int fullUploadsStarted_ = 0;
};

}  // namespace Kovra::Verivi
