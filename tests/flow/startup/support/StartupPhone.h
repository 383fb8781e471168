#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Constants.h"
#include "core/DDOL.h"
#include "core/NeighbourCalls.h"
#include "core/RevaroPlayerData.h"
#include "core/Utility.h"
#include "core/account/DeviceIdentity.h"
#include "core/account/FacebookManager.h"
#include "core/account/PlayFabManager.h"
#include "core/net/ConnectionChecker.h"
#include "core/net/FirebaseRemoteConfigManager.h"
#include "core/net/ServiceAddress.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameManager.h"
#include "inventory/UnClaimedRewardManager.h"
#include "menus/LoadingPercentage.h"
#include "menus/popups/TermsAndConditionPopup.h"
#include "online/PunNetwork.h"
#include "platform/accounts/AccountClient.h"
#include "platform/remoteconfig/RemoteConfigClient.h"
#include "scenes/StartupObjects.h"
#include "tests/server/process/ServerProcess.h"
#include "tests/support/TestApp.h"

namespace StartupTest {

// One phone started as the game starts it: the menu scene "UI" with the start-up objects of the
// game, against its own verivi-server on a free loopback port. Main thread only.
struct StartupPhone {
    // What the chain did, in order: its log lines of interest and the calls into the managers of
    // later subsystems, each with the loading bar's value at that moment.
    struct Step {
        std::string what;
        int bar;
        bool operator==(const Step&) const = default;
        friend void PrintTo(const Step& step, std::ostream* os) { *os << "{" << step.what << ", " << step.bar << "}"; }
    };

    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server{dir.Path() / "server"};
    std::unique_ptr<Testing::TestApp> app;
    // What the phone's speaker was asked to play.
    Engine::NullAudioBackend* speaker = nullptr;
    Engine::LogCapture log;
    std::vector<Step> journal;
    // Runs each time the menu scene has been built, before any of it starts.
    std::function<void()> afterMenuBuilt;
    // Runs at every journal entry, to look at the records at that moment.
    std::function<void(const std::string&)> onJournal;
    int captureToken = 0;
    int callToken = 0;

    // The services' address: the phone's own server, or whatever `serviceBase` names.
    std::string base;

    explicit StartupPhone(std::function<void()> beforeLaunch = {}, std::string serviceBase = {})
        : base(serviceBase.empty() ? server.BaseUrl() : std::move(serviceBase)) {
        using namespace Kovra::Verivi;
        // As --server does for the game: the services start talking as soon as the scene starts.
        ServiceAddress::SetHost(base.substr(base.find("://") + 3));
        PlayFabManager::serviceUrl = base;
        FacebookManager::serviceUrl = base;
        Utility::SocialPictureEndpoint() = base + "/social";

        // Every phone of a test is a fresh launch of the process.
        DDOL::objs().clear();
        UnClaimedRewardManager::unClaimedRewardDataList.clear();
        PunNetwork::isJoining = false;
        PunNetwork::isCreateOrJoinGame = false;
        app = std::make_unique<Testing::TestApp>();
        auto backend = std::make_unique<Engine::NullAudioBackend>();
        speaker = backend.get();
        app->app().AddSystem(std::make_unique<Engine::AudioSystem>(std::move(backend)));
        Engine::PlayerPrefs::DeleteAll();
        if (beforeLaunch) beforeLaunch();
        Engine::SceneManager::Register("UI", 0, [this] {
            Scenes::CreateMenuScene();
            if (afterMenuBuilt) afterMenuBuilt();
        });
        Engine::SceneManager::Register("Gameplay_2D", 1, [] {});
        callToken = NeighbourCalls::onCall.Add([this](const std::string& call) { Record(call); });
        captureToken = Engine::Debug::AddCapture([this](Engine::LogType, std::string_view line) {
            for (const char* watched : {"Initialize", "SetData", "OnGetRoomDataResult IsRejoin(): False",
                                        "OnGetRoomDataResult IsRejoin(): True", "New playfbID Created",
                                        "Loged In to playfbID", "Auto login Successful"}) {
                if (line == watched) Record(std::string(line));
            }
        });
    }
    ~StartupPhone() {
        Kovra::Verivi::NeighbourCalls::onCall.Remove(callToken);
        Engine::Debug::RemoveCapture(captureToken);
        app.reset();
    }

    void Record(const std::string& what) {
        journal.push_back({what, Bar()});
        if (onJournal) onJournal(what);
    }
    static int Bar() {
        auto* bar = Kovra::Verivi::LoadingPercentage::Instance.get();
        return bar != nullptr && bar->IsShown() ? bar->TargetProgress() : -1;
    }
    // Whether the speaker is sounding the clip of that name on that bus now.
    bool Sounding(const std::string& clip, Engine::AudioBusId bus) const {
        for (const auto& call : speaker->calls()) {
            if (call.op == Engine::AudioCall::Op::Play && call.clip == clip && call.bus == bus &&
                speaker->IsPlaying(call.voice)) {
                return true;
            }
        }
        return false;
    }
    std::vector<std::string> Journaled() const {
        std::vector<std::string> names;
        for (const auto& step : journal) names.push_back(step.what);
        return names;
    }

    // Loads the menu scene; its network clients talk to this phone's server.
    void Launch() {
        Engine::SceneManager::LoadSceneAsync("UI");
        app->Step(2);
    }
    void PointAtServer() {
        Kovra::Verivi::ConnectionChecker::Instance->checkConnectionUrl = base + "/status.json";
    }
    // A configuration service nobody answers at: every fetch fails at once.
    // Found by its object: right after the scene is built nothing of it has woken yet.
    static void PointConfigurationAtNobody() {
        Engine::GameObject* services = Engine::GameObject::Find("Services");
        ASSERT_NE(services, nullptr);
        auto* config = services->GetComponent<Kovra::Verivi::FirebaseRemoteConfigManager>();
        ASSERT_NE(config, nullptr);
        config->SetService(std::make_shared<Platform::RemoteConfigClient>("http://127.0.0.1:1"));
    }
    // A status file nobody answers at: every check fails at once.
    static void PointChecksAtNobody() {
        Kovra::Verivi::ConnectionChecker::Instance->checkConnectionUrl = "http://127.0.0.1:1/status.json";
    }

    // Frames of 1/60 s of game time, each no sooner than 1/60 s of wall time after the last, until
    // `done` holds or `seconds` of wall time pass: for waits in which the game's clock and the
    // network's time-outs must run at the same pace, as on a phone.
    bool WaitInRealTime(const std::function<bool()>& done, double seconds) {
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + std::chrono::duration<double>(seconds);
        for (long frame = 1; !done(); ++frame) {
            if (std::chrono::steady_clock::now() > end) return false;
            app->Step(1);
            std::this_thread::sleep_until(start + std::chrono::duration<double>(frame / 60.0));
        }
        return true;
    }

    // The cloud copy of this phone's guest account once the phone's first upload has landed, read
    // by another client; nothing when the upload never lands or the account cannot be read. Home
    // shows before that upload is answered, so reading at once races it.
    std::optional<std::map<std::string, std::string>> GuestCloudCopy() {
        if (!Wait([&] { return log.Contains("Data saved successfully"); })) return std::nullopt;
        Platform::AccountClient other(server.BaseUrl());
        std::optional<Platform::AccountDataResult> cloud;
        other.LoginWithCustomID(Kovra::Verivi::DeviceIdentity::DeviceUniqueIdentifier(), false,
                                [&](const Platform::AccountLoginResult& login) {
                                    if (!login.ok) {
                                        cloud = Platform::AccountDataResult{};
                                        return;
                                    }
                                    other.GetUserData([&](const Platform::AccountDataResult& r) { cloud = r; });
                                });
        if (!Wait([&] { return cloud.has_value(); }) || !cloud->ok) return std::nullopt;
        return cloud->data;
    }

    // Frames of 1/60 s until `done` holds or `seconds` of wall time pass: answers come from sockets.
    bool Wait(const std::function<bool()>& done, double seconds = 15.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            app->Step(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
};

// A returning guest: terms accepted and the login type stored, so the chain runs without a tap;
// matches booked before, so the first-match onboarding (which keeps the watch silent) is over.
inline void ReturningGuest() {
    Kovra::Verivi::TermsAndConditionPopup::TermsAndConditionAccepted(1);
    Engine::PlayerPrefs::SetInt(Kovra::Verivi::Constants::LOGIN_KEY, 1);
    RevaroPlayerData record;
    record.totalGames = 3;
    // Every level reached has been shown, as in a record the game itself keeps: the home screen's
    // level-up popup waits for nothing.
    record.previousXpLevel = record.xpLevel;
    Engine::PlayerPrefs::SetString(Kovra::Verivi::Constants::PLAYER_DATA_PREFS, Engine::JsonUtility::ToJson(record));
}

}  // namespace StartupTest
