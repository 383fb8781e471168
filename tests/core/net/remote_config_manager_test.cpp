/*
 * Fetches remote configuration from a real server process and checks what reaches the features
 * bound for it. The server serves a copy of the shipped sections, which a test may edit before the
 * process starts. The manager gets its sections and its service before the first frame, since its
 * start on that frame begins a fetch, and frames are then stepped until it reports the data
 * loaded. A receiver bound for four of the sections keeps what it was handed and counts the
 * hand-outs. The last test covers the default text of a single section without a server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/net/FirebaseRemoteConfigManager.h"
#include "core/net/IRemoteConfigReceiver.h"
#include "core/net/RemoteConfigSections.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/RecordNeighbours.h"
#include "services/AdMostManager.h"
#include "tests/core/net/support/Pump.h"
#include "tests/core/net/support/ServedSections.h"
#include "tests/server/process/ServerProcess.h"

namespace {

using namespace Kovra::Verivi;

// What the sections hand to the features bound for them.
struct Received : IRemoteConfigReceiver<ForceUpdateConfig>,
                  IRemoteConfigReceiver<UserHandlerConfig>,
                  IRemoteConfigReceiver<CricketFrenzyRCConfig>,
                  IRemoteConfigReceiver<MatchMakingConfig> {
    // Left empty until a section arrives, so a hand-out of default values can be told from none.
    std::optional<ForceUpdateData> forceUpdate;
    std::optional<UserHandlerConfigData> userHandler;
    std::optional<std::string> cricketFrenzy;
    std::optional<MatchMakingConfigData> matchMaking;
    // One total for the four kinds: if each optional is filled and the total is 4, each section
    // came exactly once.
    int handOuts = 0;

    void OnRemoteConfig(const ForceUpdateConfig& s) override { forceUpdate = s.forceUpdateData; ++handOuts; }
    void OnRemoteConfig(const UserHandlerConfig& s) override { userHandler = s.userHandlerConfigData; ++handOuts; }
    void OnRemoteConfig(const CricketFrenzyRCConfig& s) override { cricketFrenzy = s.configText; ++handOuts; }
    void OnRemoteConfig(const MatchMakingConfig& s) override { matchMaking = s.matchMakingData; ++handOuts; }

    // The bindings are declared after the fields they fill. Members are destroyed in reverse
    // order, so the bindings end while those fields still exist.
    Engine::Binding<IRemoteConfigReceiver<ForceUpdateConfig>>::Scope forceUpdateScope{
        IRemoteConfigReceiver<ForceUpdateConfig>::Instance, *this};
    Engine::Binding<IRemoteConfigReceiver<UserHandlerConfig>>::Scope userHandlerScope{
        IRemoteConfigReceiver<UserHandlerConfig>::Instance, *this};
    Engine::Binding<IRemoteConfigReceiver<CricketFrenzyRCConfig>>::Scope cricketFrenzyScope{
        IRemoteConfigReceiver<CricketFrenzyRCConfig>::Instance, *this};
    Engine::Binding<IRemoteConfigReceiver<MatchMakingConfig>>::Scope matchMakingScope{
        IRemoteConfigReceiver<MatchMakingConfig>::Instance, *this};
};

TEST(FirebaseRemoteConfigManager, FetchHandsEverySectionItsServerTextOnce) {
    VeriviTest::TempDir dir;
    const auto assets = NetTest::AssetsWithEdits(dir.Path());
    // The edit must be on disk before the server process starts on these assets. The 7.5 is looked
    // for again after the load.
    NetTest::WriteSection(assets, "userhandlerconfig", R"({"isLoginSystemOn": false, "connectionCheckInterval": 7.5})");
    VeriviTest::ServerProcess server(dir.Path() / "data", assets);
    ASSERT_TRUE(server.Started());
    Received received;
    Engine::LogCapture log;
    Testing::TestApp app;
    auto* object = Engine::GameObject::Create("RemoteConfig");
    object->AddComponent<RecordNeighbours>();
    auto* ads = object->AddComponent<Kovra::AdMostManager>();
    // Switched off first, so that the true expected after the load can only have been set during
    // the run.
    ads->canShowInterstitial = false;
    auto* manager = object->AddComponent<FirebaseRemoteConfigManager>();
    manager->AddGameSections();
    // Fifteen sections are added, four of which have a receiver here, so eleven leave the hand-out
    // count untouched.
    ASSERT_EQ(manager->baseConfigList.size(), 15u);
    EXPECT_EQ(manager->baseConfigList[0]->Key(), "adconfig");
    manager->SetService(std::make_shared<Platform::RemoteConfigClient>(server.BaseUrl()));

    // Its own start begins the first attempt.
    app.Step(1);
    // One frame begins the attempt but does not finish it; the reply is taken up on a later frame.
    EXPECT_FALSE(manager->isRemoteDataLoaded);
    ASSERT_TRUE(NetTest::StepUntilReal(app, [&] { return manager->isRemoteDataLoaded; }));
    EXPECT_TRUE(manager->isRemoteDataFetched);
    EXPECT_EQ(manager->remoteConfigFetchTaskStatus, RemoteConfigFetchTaskStatus::COMPLETED);
    // Each stage logs one line, so a count of 1 also shows that no second attempt ran alongside.
    EXPECT_EQ(log.Count("RemoteConfig configured and ready!"), 1);
    EXPECT_EQ(log.Count("Fetching data..."), 1);
    EXPECT_EQ(log.Count("Fetch completed successfully!"), 1);

    EXPECT_TRUE(ads->canShowInterstitial);
    ASSERT_TRUE(received.userHandler);
    EXPECT_FALSE(received.userHandler->isLoginSystemOn);
    EXPECT_FLOAT_EQ(received.userHandler->connectionCheckInterval, 7.5f);
    ASSERT_TRUE(received.forceUpdate);
    EXPECT_TRUE(received.forceUpdate->isSystemEnable);
    EXPECT_EQ(received.forceUpdate->minimumRequiredVersion, 32);
    ASSERT_TRUE(received.cricketFrenzy);
    EXPECT_NE(received.cricketFrenzy->find("Vozidev Edurur"), std::string::npos);
    // The event sections write their text to the log before handing it on.
    EXPECT_TRUE(log.Contains(*received.cricketFrenzy));
    ASSERT_TRUE(received.matchMaking);
    // The layer holds the section's very range objects.
    auto* matchMaking = NetTest::SectionOf<MatchMakingConfig>(*manager);
    ASSERT_NE(matchMaking, nullptr);
    // Compares addresses, not values: copying the section's data shares its range objects, so a
    // change made through one holder is seen by the other.
    EXPECT_EQ(received.matchMaking->waitForRealPlayer.get(), matchMaking->matchMakingData.waitForRealPlayer.get());
    EXPECT_EQ(received.matchMaking->waitForRealPlayer->max, 10);
    auto* rooms = NetTest::SectionOf<RoomConfig>(*manager);
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->roomData.rooms.size(), 6u);
    EXPECT_EQ(received.handOuts, 4);

    // After a success further attempts start nothing.
    manager->Init();
    // Gives a second fetch time to show itself before the counts are compared again.
    NetTest::StepFor(app, 0.3);
    EXPECT_EQ(log.Count("RemoteConfig configured and ready!"), 1);
    EXPECT_EQ(received.handOuts, 4);
}

TEST(FirebaseRemoteConfigManager, MalformedSectionsKeepTheirDefaultAndTheOthersStillArrive) {
    VeriviTest::TempDir dir;
    const auto assets = NetTest::AssetsWithEdits(dir.Path());
    // Not JSON at all (the server reports it), and JSON of the wrong shape (the game finds out).
    NetTest::WriteSection(assets, "forceupdateconfig", R"({"isSystemEnable": tru)");
    // This one parses, but a string stands where the range with min and max belongs, so it fails
    // only when read into the section.
    NetTest::WriteSection(assets, "matchmakingconfig", R"({"waitForRealPlayer": "soon"})");
    NetTest::WriteSection(assets, "userhandlerconfig", R"({"isLoginSystemOn": false, "connectionCheckInterval": 9})");
    VeriviTest::ServerProcess server(dir.Path() / "data", assets);
    ASSERT_TRUE(server.Started());
    Received received;
    Testing::TestApp app;
    auto* manager = Engine::GameObject::Create("RemoteConfig")->AddComponent<FirebaseRemoteConfigManager>();
    manager->AddGameSections();
    manager->SetService(std::make_shared<Platform::RemoteConfigClient>(server.BaseUrl()));
    // Loading still completes: a section that cannot be read does not hold back the flag.
    ASSERT_TRUE(NetTest::StepUntilReal(app, [&] { return manager->isRemoteDataLoaded; }));

    // The built-in defaults: the update gate asks for nothing, the waits are the game's own.
    ASSERT_TRUE(received.forceUpdate);
    // The section as shipped says true, as the fetch test above sees, so false can only be the
    // built-in default.
    EXPECT_FALSE(received.forceUpdate->isSystemEnable);
    ASSERT_TRUE(received.matchMaking);
    EXPECT_EQ(received.matchMaking->waitForRealPlayer->min, 5);
    EXPECT_EQ(received.matchMaking->extraEstimatedTime->max, 8);
    // Sections after the broken ones still get the server's values.
    ASSERT_TRUE(received.userHandler);
    EXPECT_FLOAT_EQ(received.userHandler->connectionCheckInterval, 9.0f);
    // Still 4, because the two sections that fell back to their defaults are handed out like the
    // others.
    EXPECT_EQ(received.handOuts, 4);
}

TEST(FirebaseRemoteConfigManager, WithoutNetworkNothingIsHandedOutUntilAFetchSucceeds) {
    VeriviTest::TempDir dir;
    int port = 0;
    {
        // The probe only obtains a port number. It is never told to serve, so a request sent to
        // that port gets no answer.
        httplib::Server probe;
        port = probe.bind_to_any_port("127.0.0.1");
    }
    Received received;
    Engine::LogCapture log;
    Testing::TestApp app;
    auto* manager = Engine::GameObject::Create("RemoteConfig")->AddComponent<FirebaseRemoteConfigManager>();
    manager->AddGameSections();
    manager->SetService(std::make_shared<Platform::RemoteConfigClient>("http://127.0.0.1:" + std::to_string(port),
                                                                   std::chrono::milliseconds(2000)));
    ASSERT_TRUE(NetTest::StepUntilReal(app, [&] { return log.Contains("Fetch failed for unknown reason"); }));
    // Steps on for a while after the failure, so that a late hand-out would still be counted
    // below.
    NetTest::StepFor(app, 0.2);
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    // COMPLETED says that the attempt has ended, not that it worked; the two flags below carry the
    // success.
    EXPECT_EQ(manager->remoteConfigFetchTaskStatus, RemoteConfigFetchTaskStatus::COMPLETED);
    EXPECT_FALSE(manager->isRemoteDataFetched);
    EXPECT_FALSE(manager->isRemoteDataLoaded);
    EXPECT_EQ(received.handOuts, 0);

    // The next attempt, with the server up, hands out.
    VeriviTest::ServerProcess server(dir.Path() / "data");
    ASSERT_TRUE(server.Started());
    manager->SetService(std::make_shared<Platform::RemoteConfigClient>(server.BaseUrl()));
    // A failed attempt leaves the manager open to another one, whereas Init after a success starts
    // nothing.
    manager->Init();
    ASSERT_TRUE(NetTest::StepUntilReal(app, [&] { return manager->isRemoteDataLoaded; }));
    // Exactly 4 in total, so the failed attempt added nothing, not even defaults.
    EXPECT_EQ(received.handOuts, 4);
}

TEST(BaseConfig, StoredDefaultWinsOverTheBuiltInOne) {
    Testing::TestApp app;
    auto* section = Engine::GameObject::Create("Section")->AddComponent<UserHandlerConfig>();
    section->remoteConfingID = "UserHandlerConfig";
    section->CONFIG_PREFS_KEY = "NetTestUserHandlerDefault";
    section->_defaultConfigString = R"({"connectionCheckInterval":3})";
    // Clears what an earlier run may have stored under this key; otherwise the first read below
    // would not give the built-in text.
    Engine::PlayerPrefs::DeleteKey(section->CONFIG_PREFS_KEY);
    // The key is the section's ID in lower case, the form that also names the section's file on
    // the server.
    EXPECT_EQ(section->Key(), "userhandlerconfig");
    EXPECT_EQ(section->GetDefaultString(), R"({"connectionCheckInterval":3})");
    // Stores the new text under the section's preference key, and from then on it hides the
    // built-in one: the interval read changes from 3 to 4.
    section->DefaultConfigPrefs(R"({"connectionCheckInterval":4})");
    EXPECT_EQ(section->GetDefaultString(), R"({"connectionCheckInterval":4})");
    Engine::PlayerPrefs::DeleteKey(section->CONFIG_PREFS_KEY);
}

}  // namespace
