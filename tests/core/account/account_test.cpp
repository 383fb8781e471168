/*
 * Runs the log-in, log-out, cloud copy and periodic upload code against a real server process
 * started for each test. Phone builds the managers and points them at that server, while Remote
 * talks to the same server as a separate client to prepare accounts beforehand or to inspect what
 * was stored. Answers come over the network, so the tests step the app until a condition holds and
 * only then check the preferences, the popups and the upload counts. The stored log-in type is 1
 * for a guest and 2 for a social account, and its presence decides whether the next launch logs in
 * by itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/Utility.h"
#include "core/account/AccountLinks.h"
#include "core/account/DeviceIdentity.h"
#include "core/account/FacebookManager.h"
#include "core/account/GameEntryView.h"
#include "core/account/PlayFabManager.h"
#include "core/account/SocialLoginScreen.h"
#include "core/net/ConnectionChecker.h"
#include "engine/json/JsonUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "platform/accounts/AccountClient.h"
#include "platform/social/SocialClient.h"
#include "tests/server/process/ServerProcess.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using Engine::PlayerPrefs;

// Steps the app until done() holds, limited by the wall clock and not by game time, because the
// server is another process and does not follow the app's clock. A condition that already holds
// returns true without a step. The short sleep keeps the loop from spinning while an answer is on
// its way.
bool StepUntilReal(Testing::TestApp& app, const std::function<bool()>& done, double seconds = 10.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        app.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

constexpr const char* kAdPassKey = "CommonAdPassData";

// One phone against its own verivi-server: the managers of the log-in, the records and the
// connection check, with the message box recorded.
struct Phone {
    // Keeps the close callback along with the texts, so a test can close the box itself and see
    // what follows.
    struct Popup {
        std::string title, message;
        std::function<void()> onClose;
    };
    VeriviTest::TempDir dir;
    // Declared after dir because its folder lies inside it. Members are destroyed in reverse
    // order, so the server ends before the folder is removed.
    VeriviTest::ServerProcess server{dir.Path() / "server"};
    std::vector<Popup> popups;
    // Counts completed log-ins over the whole test, so each helper compares with the value it saw
    // at its own start.
    int logins = 0;
    // Held by pointer so the constructor can set the service addresses before the app exists, and
    // the destructor can end the app before the hooks are taken away.
    std::unique_ptr<Testing::TestApp> app;
    // These four point to components made while the app is running; Phone does not own them and
    // never deletes them.
    DataManager* data = nullptr;
    PlayFabManager* playFab = nullptr;
    FacebookManager* facebook = nullptr;
    GameEntryView* entry = nullptr;

    Phone() {
        // The addresses are static and are set before any manager is created, so no manager starts
        // out with another service.
        PlayFabManager::serviceUrl = server.BaseUrl();
        FacebookManager::serviceUrl = server.BaseUrl();
        Utility::SocialPictureEndpoint() = server.BaseUrl() + "/social";
        AccountLinks::commonAdPassPrefsKey = kAdPassKey;
        // The hook captures this Phone, so it has to be removed before the Phone is gone. Each box
        // is only recorded and stays open until a test calls its onClose.
        AccountLinks::showSingleButtonPopup = [this](const std::string& t, const std::string& m,
                                                     std::function<void()> c) { popups.push_back({t, m, std::move(c)}); };
        app = std::make_unique<Testing::TestApp>();
        // Clears what an earlier run may have stored, before DataManager and the log-in managers
        // are added, so each test begins as a first launch unless it writes preferences itself.
        PlayerPrefs::DeleteAll();
        data = Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        auto* checker = Engine::GameObject::Create("ConnectionChecker")->AddComponent<ConnectionChecker>();
        checker->checkConnectionUrl = server.BaseUrl() + "/status.json";
        playFab = Engine::GameObject::Create("PlayFabManager")->AddComponent<PlayFabManager>();
        facebook = Engine::GameObject::Create("FacebookManager")->AddComponent<FacebookManager>();
        entry = GameEntryView::Create();
    }
    // The app goes first, while the hooks are still set, so anything it does on the way down still
    // finds them. The hooks are static and are then cleared so the next test does not inherit a
    // callback into a destroyed Phone.
    ~Phone() {
        app.reset();
        AccountLinks::showSingleButtonPopup = nullptr;
        AccountLinks::commonAdPassPrefsKey.clear();
    }

    bool Wait(const std::function<bool()>& done, double seconds = 10.0) { return StepUntilReal(*app, done, seconds); }
    // Ends on either outcome: the completion callback or a popup. Returns true only when the
    // callback came. Popups are not cleared here, so a box left from an earlier step would end the
    // wait early and make this return false unless the log-in had already completed.
    bool GuestLogIn() {
        const int before = logins;
        playFab->LoginWithCustomID([this] { logins++; });
        return Wait([&] { return logins > before || !popups.empty(); }) && logins > before;
    }
    // The social log-in through the name screen, typing `name`.
    bool SocialLogIn(const std::string& name) {
        const int before = logins;
        facebook->Login([this] { logins++; });
        // The screen opens only after some steps, so it is waited for before a name is typed. The
        // game must stand still while it is shown and run again as soon as the name is submitted,
        // hence the time scale of 0 before and 1 after.
        SocialLoginScreen* screen = facebook->LoginScreen();
        if (!Wait([&] { return screen->IsShown(); })) return false;
        EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
        screen->nameField->setText(name);
        screen->Submit();
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        return Wait([&] { return logins > before || !popups.empty(); }) && logins > before;
    }
    // Waits until every full upload started so far has answered.
    bool UploadsSettled(Engine::LogCapture& log, int expected) {
        return Wait([&] {
            int saved = 0;
            for (const auto& line : log.Lines()) saved += line.text == "Data saved successfully";
            return saved >= expected;
        });
    }
};

// A second client of the same server, as another phone or a reinstall would be.
struct Remote {
    Platform::AccountClient client;
    Testing::TestApp* app;
    Remote(const std::string& url, Testing::TestApp& a) : client(url), app(&a) {}
    // With create false, an unknown id is answered with an error instead of a new account, which
    // lets a test ask whether an account exists without making one. An empty result means no
    // answer came in time.
    std::optional<Platform::AccountLoginResult> Login(const std::string& customId, bool create) {
        std::optional<Platform::AccountLoginResult> r;
        client.LoginWithCustomID(customId, create, [&](const Platform::AccountLoginResult& x) { r = x; });
        StepUntilReal(*app, [&] { return r.has_value(); });
        return r;
    }
    std::optional<Platform::AccountDataResult> Data() {
        std::optional<Platform::AccountDataResult> r;
        client.GetUserData([&](const Platform::AccountDataResult& x) { r = x; });
        StepUntilReal(*app, [&] { return r.has_value(); });
        return r;
    }
    bool Write(const std::map<std::string, std::string>& values) {
        std::optional<bool> ok;
        client.UpdateUserData(values, [&](const Platform::AccountResult& x) { ok = x.ok; });
        StepUntilReal(*app, [&] { return ok.has_value(); });
        // No answer in time counts as a failed write.
        return ok.value_or(false);
    }
};

// A default record with only the coins changed. The same text is used to fill the cloud and to
// compare with the preferences, so the download must store it character for character.
std::string RecordWithCoins(int coins) {
    RevaroPlayerData record;
    record.coins = coins;
    return Engine::JsonUtility::ToJson(record);
}

TEST(AccountLogIn, FirstGuestLaunchCreatesTheAccountUploadsTheDefaultsAndStoresTheType) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    // Started before the log-in so that the line of the first upload is captured.
    Engine::LogCapture log;
    ASSERT_TRUE(phone.GuestLogIn());
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::LOGIN_KEY), 1);
    EXPECT_FALSE(phone.playFab->playFabId.empty());
    EXPECT_EQ(phone.playFab->fullUploadsStarted(), 1);
    ASSERT_TRUE(phone.UploadsSettled(log, 1));

    Remote other(phone.server.BaseUrl(), *phone.app);
    // Logs in under the phone's own device id with create false, so success proves that the
    // phone's launch made the account.
    const auto login = other.Login(DeviceIdentity::DeviceUniqueIdentifier(), false);
    ASSERT_TRUE(login && login->ok);
    EXPECT_EQ(login->accountId, phone.playFab->playFabId);
    const auto cloud = other.Data();
    ASSERT_TRUE(cloud && cloud->ok);
    // The size rules out extra keys, while the loop names the key that is missing if one is.
    EXPECT_EQ(cloud->data.size(), 10u);
    for (const auto& key : PlayFabManager::CloudKeys()) EXPECT_TRUE(cloud->data.contains(key)) << key;
    EXPECT_EQ(cloud->data.at("RevaroPlayerData"), phone.data->RevaroPlayerDataText());
    EXPECT_EQ(cloud->data.at("TutorialStateData"), phone.data->TutorialStateDataText());
}

TEST(AccountLogIn, ReinstallDownloadsOnlyTheCopysKeysThenStoresTheTypeAndUploadsNothing) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    Remote before(phone.server.BaseUrl(), *phone.app);
    // Creates the account under this phone's device id in advance, so the phone's own log-in finds
    // an account with data, as after a reinstall.
    ASSERT_TRUE(before.Login(DeviceIdentity::DeviceUniqueIdentifier(), true)->ok);
    // The first two entries belong in the copy and must arrive. The last two must have no effect:
    // the room name stays absent, and the type seen at completion is 1 for a guest although the
    // cloud holds a "2".
    ASSERT_TRUE(before.Write({{"RevaroPlayerData", RecordWithCoins(777)},
                              {"HotPlatesData", R"({"plates":[1]})"},
                              {"RoomNamePrefsKey", "someone-elses-room"},
                              {"LoginPrefsKey", "2"}}));
    std::optional<int> typeWhenDone;
    // The type is read inside the callback, not afterwards, so this also checks the order: it must
    // already be stored when completion is reported.
    phone.playFab->LoginWithCustomID([&] { typeWhenDone = PlayerPrefs::GetInt(Constants::LOGIN_KEY); });
    // Until the copy is written, nothing is stored: a restart now must not count as an auto log-in.
    EXPECT_FALSE(PlayerPrefs::HasKey(Constants::LOGIN_KEY));
    ASSERT_TRUE(phone.Wait([&] { return typeWhenDone.has_value(); }));
    EXPECT_EQ(*typeWhenDone, 1);
    EXPECT_EQ(PlayerPrefs::GetString("RevaroPlayerData"), RecordWithCoins(777));
    EXPECT_EQ(PlayerPrefs::GetString("HotPlatesData"), R"({"plates":[1]})");
    EXPECT_FALSE(PlayerPrefs::HasKey("RoomNamePrefsKey"));
    // A new account gets one full upload, as the first-launch test shows. An existing one gets
    // none, because uploading here would put the phone's state over the copy just taken.
    EXPECT_EQ(phone.playFab->fullUploadsStarted(), 0);
    // The download writes the preferences; loading is the step that brings the values into the
    // live record.
    phone.data->LoadPlayerData();
    EXPECT_EQ(phone.data->revaroPlayerData.coins, 777);
}

// A cloud key and a text for it that must make the whole download count as failed.
struct BadCopy {
    const char* key;
    const char* text;
};

class AccountBadDownload : public ::testing::TestWithParam<BadCopy> {};

TEST_P(AccountBadDownload, WritesNoKeyStoresNoTypeUploadsNothingAndOffersTheRetry) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    Remote before(phone.server.BaseUrl(), *phone.app);
    ASSERT_TRUE(before.Login(DeviceIdentity::DeviceUniqueIdentifier(), true)->ok);
    // A good record goes up beside the bad one. The good one must not be stored either, so the
    // copy is taken whole or not at all, and a half-written set of records cannot arise.
    ASSERT_TRUE(before.Write({{"RevaroPlayerData", RecordWithCoins(321)}, {GetParam().key, GetParam().text}}));
    bool done = false;
    phone.playFab->LoginWithCustomID([&] { done = true; });
    ASSERT_TRUE(phone.Wait([&] { return !phone.popups.empty(); }));
    EXPECT_FALSE(done);
    EXPECT_EQ(phone.popups[0].title, "Login Failed!");
    EXPECT_EQ(phone.popups[0].message, "Please Try Again!");
    EXPECT_FALSE(PlayerPrefs::HasKey("RevaroPlayerData"));
    // With no type stored, the next launch does not treat the phone as logged in, and with no
    // upload started the cloud copy stays as it is.
    EXPECT_FALSE(PlayerPrefs::HasKey(Constants::LOGIN_KEY));
    EXPECT_EQ(phone.playFab->fullUploadsStarted(), 0);
    // Closing the box offers the log-in again.
    phone.popups[0].onClose();
    EXPECT_TRUE(phone.entry->IsShown());
}

// Four ways to be wrong: text that is not JSON, a field of the wrong type, an array and a bare
// number. The last two are valid JSON but not objects. The key doubles as the test name, so each
// key may appear only once.
INSTANTIATE_TEST_SUITE_P(Records, AccountBadDownload,
                         ::testing::Values(BadCopy{"PlayerProfileData", "{not json"},
                                           BadCopy{"TutorialStateData", R"({"tutorialState":"many"})"},
                                           BadCopy{"ChestSystemData", "[]"},
                                           BadCopy{"DailyTaskManagerPrefs", "7"}),
                         [](const ::testing::TestParamInfo<BadCopy>& param) { return std::string(param.param.key); });

TEST(AccountLogIn, GuestThenSocialDeletesTheGuestAndANewSocialAccountReceivesThePhonesData) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    Engine::LogCapture log;
    ASSERT_TRUE(phone.GuestLogIn());
    // Copied now, because the social log-in replaces playFabId.
    const std::string guestId = phone.playFab->playFabId;
    // A value no default record would show by chance. It is saved before the social log-in so that
    // the new account's upload can carry it.
    phone.data->revaroPlayerData.coins = 4242;
    phone.data->SavePlayerData();
    ASSERT_TRUE(phone.SocialLogIn("Ann"));
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::LOGIN_KEY), 2);
    EXPECT_NE(phone.playFab->playFabId, guestId);
    EXPECT_EQ(phone.facebook->facebookName, "Ann");
    EXPECT_FALSE(phone.facebook->FacebookAccessToken().empty());
    // The social id is in the stored profile, so the start-up chain's reload keeps it.
    const auto stored = Engine::JsonUtility::FromJson<PlayerData>(PlayerPrefs::GetString("PlayerProfileData"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->facebookId, phone.facebook->Client().UserId());
    // The access token must not appear in any log line, as a log may be read by others than its
    // owner.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(phone.facebook->FacebookAccessToken()), std::string::npos) << line.text;
    }
    // Two in all: the guest's first upload and the one that fills the new social account.
    ASSERT_TRUE(phone.UploadsSettled(log, 2));

    Remote other(phone.server.BaseUrl(), *phone.app);
    // With create false the guest's device id must now be unknown. The 404 separates an account
    // that is gone from other kinds of failure.
    const auto guest = other.Login(DeviceIdentity::DeviceUniqueIdentifier(), false);
    ASSERT_TRUE(guest);
    EXPECT_FALSE(guest->ok);
    EXPECT_EQ(guest->error.code, 404);
    std::optional<Platform::AccountLoginResult> social;
    // Also with create false, so a success shows that the phone's log-in made this account.
    other.client.LoginWithSocialToken(phone.facebook->FacebookAccessToken(), false,
                                      [&](const Platform::AccountLoginResult& r) { social = r; });
    ASSERT_TRUE(phone.Wait([&] { return social.has_value(); }));
    ASSERT_TRUE(social->ok);
    const auto cloud = other.Data();
    ASSERT_TRUE(cloud && cloud->ok);
    EXPECT_EQ(cloud->data.at("RevaroPlayerData"), phone.data->RevaroPlayerDataText());
    // The equality above would also hold if both sides had fallen back to defaults; finding 4242
    // rules that out.
    EXPECT_NE(cloud->data.at("RevaroPlayerData").find("4242"), std::string::npos);
}

TEST(AccountLogIn, GuestThenSocialIntoAnExistingSocialAccountTakesItsCopy) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    // Another phone made the social account and its copy.
    Platform::SocialClient otherSocial(phone.server.BaseUrl());
    // Answers the name question at once, so this client needs no screen. The phone types the same
    // name later and must reach the same account.
    otherSocial.namePrompt = [](Platform::SocialClient::NameAnswer answer) { answer(std::string("Bea")); };
    std::optional<std::string> socialError;
    otherSocial.LogInWithReadPermissions({"public_profile"}, [&](const std::string& e) { socialError = e; });
    ASSERT_TRUE(phone.Wait([&] { return socialError.has_value(); }));
    ASSERT_EQ(*socialError, "");
    Remote other(phone.server.BaseUrl(), *phone.app);
    std::optional<Platform::AccountLoginResult> made;
    other.client.LoginWithSocialToken(otherSocial.AccessToken(), true,
                                      [&](const Platform::AccountLoginResult& r) { made = r; });
    ASSERT_TRUE(phone.Wait([&] { return made.has_value(); }));
    ASSERT_TRUE(made->ok);
    ASSERT_TRUE(other.Write({{"RevaroPlayerData", RecordWithCoins(555)}}));

    ASSERT_TRUE(phone.GuestLogIn());
    // Taken after the guest log-in, which uploads once for its own new account. The count must not
    // move during the social log-in, or the guest's data could replace the copy of the existing
    // account.
    const int uploads = phone.playFab->fullUploadsStarted();
    ASSERT_TRUE(phone.SocialLogIn("Bea"));
    EXPECT_EQ(phone.playFab->playFabId, made->accountId);
    // The downloaded record wins over the one the guest had on this phone.
    EXPECT_EQ(PlayerPrefs::GetString("RevaroPlayerData"), RecordWithCoins(555));
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::LOGIN_KEY), 2);
    EXPECT_EQ(phone.playFab->fullUploadsStarted(), uploads);
}

TEST(AccountLogIn, StoredTypeLogsInWithoutTheEntryScreen) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    // Stands for an earlier launch that ended in a guest log-in. ShowView must then log in
    // directly and call its completion without showing the screen.
    PlayerPrefs::SetInt(Constants::LOGIN_KEY, 1);
    bool done = false;
    phone.entry->ShowView([&] { done = true; });
    EXPECT_FALSE(phone.entry->IsShown());
    ASSERT_TRUE(phone.Wait([&] { return done; }));
    EXPECT_FALSE(phone.playFab->playFabId.empty());

    // The same view, asked again without a stored type, has to show itself, so the decision is
    // made at each call and not once at creation.
    PlayerPrefs::DeleteKey(Constants::LOGIN_KEY);
    phone.entry->ShowView([] {});
    EXPECT_TRUE(phone.entry->IsShown());
}

TEST(AccountLogOut, WithTheServerDownErasesNothingAndStaysLoggedIn) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    ASSERT_TRUE(phone.SocialLogIn("Cid"));
    // Started after the log-in so that only lines from the log-out are searched for the error.
    Engine::LogCapture log;
    // The server is stopped before the log-out, so the upload that comes first cannot succeed.
    // Erasing the preferences now would lose whatever the cloud did not have.
    ASSERT_TRUE(phone.server.Stop());
    bool uiLoaded = false;
    // Captures a local variable, so the hook is set back to null before the test ends.
    AccountLinks::loadUIScene = [&] { uiLoaded = true; };
    phone.facebook->LogOut();
    ASSERT_TRUE(phone.Wait([&] {
        for (const auto& line : log.Lines()) {
            // True only when the text stands at the very start of the line. The error line is the
            // sign that the log-out has had its answer; checking earlier would pass simply because
            // nothing had happened yet.
            if (line.text.rfind("Error Code: ", 0) == 0) return true;
        }
        return false;
    }));
    AccountLinks::loadUIScene = nullptr;
    EXPECT_FALSE(uiLoaded);
    // The type, the profile, the account id and the access token must all survive: a failed
    // log-out leaves the player fully logged in and not halfway.
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::LOGIN_KEY), 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("PlayerProfileData"));
    EXPECT_FALSE(phone.playFab->playFabId.empty());
    EXPECT_FALSE(phone.facebook->FacebookAccessToken().empty());
}

TEST(AccountLogOut, AfterTheUploadErasesEverySettingButTheDeviceIdAndEndsThePeriodicUpload) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    // Read before the log-out for comparison, since the device id has to outlive the erasing.
    // Losing it would cut a guest off from the account on the next log-in.
    const std::string deviceId = DeviceIdentity::DeviceUniqueIdentifier();
    ASSERT_TRUE(phone.SocialLogIn("Dee"));
    bool uiLoaded = false;
    AccountLinks::loadUIScene = [&] { uiLoaded = true; };
    phone.facebook->LogOut();
    // A periodic upload started while the log-out's is pending must not take its continuation.
    phone.playFab->SaveData(std::function<void()>{});
    ASSERT_TRUE(phone.Wait([&] { return uiLoaded; }));
    AccountLinks::loadUIScene = nullptr;
    EXPECT_FALSE(PlayerPrefs::HasKey(Constants::LOGIN_KEY));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerProfileData"));
    EXPECT_TRUE(phone.playFab->playFabId.empty());
    EXPECT_FALSE(phone.playFab->isPeriodicUploadSubscribed());
    EXPECT_EQ(DeviceIdentity::DeviceUniqueIdentifier(), deviceId);
    const int uploads = phone.playFab->fullUploadsStarted();
    // 400 ticks cover the 180-tick interval twice, so a subscription left behind would have shown
    // itself. The direct SaveData after it must start nothing either, as no account is logged in.
    for (int t = 1; t <= 400; ++t) EventManager::RaiseOnTimeTick(t);
    phone.playFab->SaveData(std::function<void()>{});
    EXPECT_EQ(phone.playFab->fullUploadsStarted(), uploads);
}

TEST(AccountPeriodicUpload, ComesAt180TicksAfterAFullUploadEvenWhenTheTickerRestarts) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    Engine::LogCapture log;
    ASSERT_TRUE(phone.GuestLogIn());
    // A second log-in in the run must not add a second periodic check.
    ASSERT_TRUE(phone.GuestLogIn());
    ASSERT_TRUE(phone.UploadsSettled(log, 2));
    // One upload for the new account and one for the second log-in, so the counts below go on from
    // 2.
    ASSERT_EQ(phone.playFab->fullUploadsStarted(), 2);
    // The ticker starts again from 0 at every pass of the start-up chain, far below the count of
    // the last upload.
    phone.data->ticks = 5000;
    phone.playFab->SaveData(std::function<void()>{});
    ASSERT_TRUE(phone.UploadsSettled(log, 3));
    // Tick 179 is the last that must do nothing, and 180 the first that must start the connection
    // check. The flag is set within the tick itself, while the upload follows only after the check
    // has answered.
    for (int t = 1; t <= 179; ++t) EventManager::RaiseOnTimeTick(t);
    EXPECT_FALSE(phone.playFab->checkingConnectionForDataSave);
    EXPECT_EQ(phone.playFab->fullUploadsStarted(), 3);
    EventManager::RaiseOnTimeTick(180);
    EXPECT_TRUE(phone.playFab->checkingConnectionForDataSave);
    ASSERT_TRUE(phone.Wait([&] { return phone.playFab->fullUploadsStarted() == 4; }));
    EXPECT_FALSE(phone.playFab->checkingConnectionForDataSave);
    ASSERT_TRUE(phone.UploadsSettled(log, 4));
    // A few more steps give a second, unwanted upload the chance to start before the count is
    // checked again.
    phone.app->Step(5);
    EXPECT_EQ(phone.playFab->fullUploadsStarted(), 4);
}

TEST(AccountPeriodicUpload, TheSecondsAResumeAddsToTheTickCountBringItForward) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    Engine::LogCapture log;
    ASSERT_TRUE(phone.GuestLogIn());
    ASSERT_TRUE(phone.UploadsSettled(log, 1));
    // Ten ticks are far below the interval, so nothing may have begun yet.
    for (int t = 1; t <= 10; ++t) EventManager::RaiseOnTimeTick(t);
    EXPECT_FALSE(phone.playFab->checkingConnectionForDataSave);
    // Back from 175 s in the background: the next tick carries the larger count.
    EventManager::RaiseOnTimeTick(10 + 175 + 1);
    EXPECT_TRUE(phone.playFab->checkingConnectionForDataSave);
    ASSERT_TRUE(phone.Wait([&] { return phone.playFab->fullUploadsStarted() == 2; }));
}

TEST(AccountPeriodicUpload, AFailedCheckLeavesTheNextTickFreeToTryAgain) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    ASSERT_TRUE(phone.GuestLogIn());
    // Points the check at a port where no server is expected to listen, so it fails while the
    // game's own server stays up.
    ConnectionChecker::Instance->checkConnectionUrl = "http://127.0.0.1:1/status.json";
    for (int t = 1; t <= 180; ++t) EventManager::RaiseOnTimeTick(t);
    ASSERT_TRUE(phone.playFab->checkingConnectionForDataSave);
    // The flag must drop after a failed check as well. Left set, it would make each later tick
    // believe that a check is still running.
    ASSERT_TRUE(phone.Wait([&] { return !phone.playFab->checkingConnectionForDataSave; }));
    // Still the one upload of the log-in: a failed check starts none.
    EXPECT_EQ(phone.playFab->fullUploadsStarted(), 1);
    ConnectionChecker::Instance->checkConnectionUrl = phone.server.BaseUrl() + "/status.json";
    // One more tick is enough. The failed try does not begin a new wait of 180 ticks, because the
    // interval is counted from the last upload.
    EventManager::RaiseOnTimeTick(181);
    EXPECT_TRUE(phone.playFab->checkingConnectionForDataSave);
    ASSERT_TRUE(phone.Wait([&] { return phone.playFab->fullUploadsStarted() == 2; }));
}

TEST(AccountPeriodicUpload, AnOverridingCheckThatReplacesItsCheckDoesNotStopTheUploadsForGood) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    ASSERT_TRUE(phone.GuestLogIn());
    for (int t = 1; t <= 180; ++t) EventManager::RaiseOnTimeTick(t);
    // Here the upload's own check is still pending; the next call has to arrive before it is
    // answered.
    ASSERT_TRUE(phone.playFab->checkingConnectionForDataSave);
    // The start-up chain's own check replaces the upload's, whose answer then never comes.
    std::optional<bool> chainAnswer;
    // The true asks for the running check to be replaced, so only this callback is answered.
    ConnectionChecker::Instance->CheckConnection([&](bool ok) { chainAnswer = ok; }, true);
    ASSERT_TRUE(phone.Wait([&] { return chainAnswer.has_value(); }));
    // The chain's answer belongs to the chain alone and must not start the upload whose check it
    // replaced.
    EXPECT_EQ(phone.playFab->fullUploadsStarted(), 1);
    // The next tick sees that nothing answers the upload any more and checks again.
    EventManager::RaiseOnTimeTick(181);
    EXPECT_TRUE(phone.playFab->checkingConnectionForDataSave);
    ASSERT_TRUE(phone.Wait([&] { return phone.playFab->fullUploadsStarted() == 2; }));
    EXPECT_FALSE(phone.playFab->checkingConnectionForDataSave);
}

TEST(AccountUpload, ASecondUploadWithoutCompletionKeepsThePendingOne) {
    Phone phone;
    ASSERT_TRUE(phone.server.Started());
    ASSERT_TRUE(phone.GuestLogIn());
    int completions = 0;
    // The first call leaves its completion pending, and the second has none to offer. An empty
    // function must not overwrite the waiting one, or its caller would wait for good.
    phone.playFab->SaveData([&] { completions++; });
    phone.playFab->SaveData(std::function<void()>{});
    ASSERT_TRUE(phone.Wait([&] { return completions > 0; }));
    // Extra steps let the second upload's answer arrive too, in case it would call the completion
    // once more.
    phone.app->Step(10);
    EXPECT_EQ(completions, 1);
    // The stored completion must be emptied once it has run, so that a later upload does not call
    // it again.
    EXPECT_FALSE(static_cast<bool>(phone.playFab->onDataSaved));
}

TEST(AccountClient, OneSessionNeitherReadsNorWritesAnotherAccountsData) {
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server(dir.Path() / "server");
    ASSERT_TRUE(server.Started());
    Testing::TestApp app;
    // Each Remote has its own client and with it its own session, which is what keeps the two
    // log-ins apart on one server.
    Remote a(server.BaseUrl(), app);
    Remote b(server.BaseUrl(), app);
    const auto idA = a.Login("phone-a", true);
    const auto idB = b.Login("phone-b", true);
    ASSERT_TRUE(idA && idA->ok && idB && idB->ok);
    // Both write under the same key, so the reads below would show the other's text if the server
    // did not keep the records by account.
    ASSERT_TRUE(a.Write({{"RevaroPlayerData", "a's"}}));
    ASSERT_TRUE(b.Write({{"RevaroPlayerData", "b's"}}));
    EXPECT_EQ(a.Data()->data.at("RevaroPlayerData"), "a's");
    EXPECT_EQ(b.Data()->data.at("RevaroPlayerData"), "b's");
    std::optional<Platform::AccountResult> info;
    // The second session asks for the first account by its real id. Knowing an id must not be
    // enough to read what belongs to it.
    b.client.GetAccountInfo(idA->accountId, [&](const Platform::AccountResult& r) { info = r; });
    ASSERT_TRUE(StepUntilReal(app, [&] { return info.has_value(); }));
    EXPECT_FALSE(info->ok);
    // Without a session nothing is read.
    Remote none(server.BaseUrl(), app);
    const auto anonymous = none.Data();
    ASSERT_TRUE(anonymous);
    EXPECT_FALSE(anonymous->ok);
    // 401 says that no one is logged in, unlike the 404 for an account that does not exist.
    EXPECT_EQ(anonymous->error.code, 401);
}

TEST(DeviceIdentity, IsMadeOnceKeptInItsOwnFileAndReplacedWhenUnreadable) {
    VeriviTest::TempDir dir;
    // The first call on an empty folder has to create the id, and the second must return the same
    // one, which it can only do by reading it back.
    const std::string first = DeviceIdentity::LoadOrCreate(dir.Path());
    EXPECT_TRUE(DeviceIdentity::IsWellFormed(first));
    EXPECT_EQ(DeviceIdentity::LoadOrCreate(dir.Path()), first);
    // A new id differs from the first, so the equality above comes from the stored file and not
    // from a generator that repeats itself.
    EXPECT_NE(DeviceIdentity::NewId(), first);
    // Replaces the stored id with text that is not well formed. The stream is a temporary and
    // closes at the end of the statement, so the text is in the file before it is read again.
    std::ofstream(dir.Path() / DeviceIdentity::kFileName, std::ios::trunc) << "../../etc";
    const std::string replaced = DeviceIdentity::LoadOrCreate(dir.Path());
    EXPECT_TRUE(DeviceIdentity::IsWellFormed(replaced));
    EXPECT_NE(replaced, first);
    // The replacement must have been written as well, or each launch would get another id and with
    // it another guest account.
    EXPECT_EQ(DeviceIdentity::LoadOrCreate(dir.Path()), replaced);
}

}  // namespace
