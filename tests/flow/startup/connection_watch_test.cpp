/*
 * Runs the periodic connection check against a local server that the tests kill, pause or bypass,
 * and follows the failure count, the online flag and the screens shown. A failed check raises
 * connectionRetryCount in UserHandler, the third in a row marks the phone offline and shows the
 * no-internet view, and a good check sets the count back to zero. From that view a test goes on to
 * offline play or retries. Most tests launch a whole phone and wait for a state, while the last,
 * parameterised one uses a few bare components to show which states stop the checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/RevaroPlayerData.h"
#include "core/net/ConnectionChecker.h"
#include "engine/json/JsonUtility.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "flow/GameManager.h"
#include "flow/UIManager.h"
#include "flow/UserHandler.h"
#include "menus/popups/NoInternetConnectionView.h"
#include "menus/OfflineView.h"
#include "menus/popups/TermsAndConditionPopup.h"
#include "tests/flow/startup/support/StartupPhone.h"

namespace {

using namespace Kovra::Verivi;
using Engine::PlayerPrefs;
using StartupTest::ReturningGuest;
using StartupTest::StartupPhone;

// Gives false while the registry or its panel doesn't exist yet, so it can be polled from the
// first frame after a launch.
bool HomeShown() {
    const UIManager* registry = UIManager::Instance.get();
    return registry != nullptr && registry->panelMainView && registry->panelMainView->activeInHierarchy();
}

// Needs a living GameManager, so it is called only after the phone has launched.
bool Online() { return GameManager::Instance->isConnectedToInternet; }

TEST(ConnectionWatch, AKilledServerTurnsThePhoneOfflineAfterThreeChecksAndOfflinePlayGoesOn) {
    StartupPhone phone(ReturningGuest);
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ASSERT_TRUE(phone.Wait(HomeShown));
    // Starts from a clean count, so the failures counted below all come from the killed server.
    ASSERT_TRUE(phone.Wait([] { return UserHandler::Instance->connectionRetryCount == 0 && Online(); }));

    phone.server.Kill();
    phone.log.Clear();
    int failuresSeen = 0;
    // Keeps the highest count seen before any frame. The third failure and the switch to offline
    // fall in the same frame, after which the wait ends, so the hook sees 2 and never 3.
    phone.app->BeforeEachFrame([&] { failuresSeen = std::max(failuresSeen, UserHandler::Instance->connectionRetryCount); });
    // One and two failures change nothing visible.
    ASSERT_TRUE(phone.Wait([] { return UserHandler::Instance->connectionRetryCount == 2; }));
    EXPECT_TRUE(Online());
    EXPECT_TRUE(HomeShown());
    ASSERT_TRUE(phone.Wait([] { return !Online(); }));
    EXPECT_EQ(failuresSeen, 2);
    EXPECT_EQ(UserHandler::Instance->connectionRetryCount, 3);
    // Only the lines about the check's outcome and the retry panel are kept, in order; whatever
    // else is logged in between doesn't matter.
    std::vector<std::string> lines;
    for (const auto& line : phone.log.Lines()) {
        if (line.text.rfind("OnConnectionCheckComplete", 0) == 0 || line.text == "Offline Retry Panel") {
            lines.push_back(line.text);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"OnConnectionCheckComplete: Failed", "OnConnectionCheckComplete --- UI",
                                               "OnConnectionCheckComplete_UI", "Offline Retry Panel"}));
    EXPECT_FALSE(HomeShown());
    NoInternetConnectionView* noInternet = NoInternetConnectionView::Instance.get();
    ASSERT_TRUE(noInternet->IsShown());
    EXPECT_TRUE(noInternet->OffersOffline());

    // The checks that follow come straight after the click, without a frame in between, so the
    // change of view has to be immediate.
    noInternet->OnOfflineButtonClicked();
    EXPECT_TRUE(GameManager::Instance->isOfflineGame);
    EXPECT_FALSE(noInternet->IsShown());
    EXPECT_TRUE(OfflineView::Instance->IsShown());
    // Offline play is silent: the watch asks for nothing more.
    const float lastCheck = UserHandler::Instance->lastConnectionCheckedTime;
    // An empty function replaces the counting hook.
    phone.app->BeforeEachFrame({});
    // Ten seconds would hold three asks at the usual spacing of 3 s, so an unchanged time means
    // the watch is really silent.
    phone.app->StepSeconds(10.0);
    EXPECT_EQ(UserHandler::Instance->lastConnectionCheckedTime, lastCheck);
    EXPECT_FALSE(ConnectionChecker::Instance->IsChecking());
    EXPECT_TRUE(OfflineView::Instance->IsShown());
}

// The time of the last ask and the running check are tracked apart: an ask moves
// lastConnectionCheckedTime even when a check is still running and no new one starts.
TEST(ConnectionWatch, KeepsItsSpacingWhileAnAnswerIsSlowAndNeverRunsTwoChecks) {
    StartupPhone phone(ReturningGuest);
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ASSERT_TRUE(phone.Wait(HomeShown));
    // Waits for one whole check to begin and end, so the pause falls between two checks and the
    // next one meets a stopped server from its start.
    ASSERT_TRUE(phone.Wait([] { return ConnectionChecker::Instance->IsChecking(); }));
    ASSERT_TRUE(phone.Wait([] { return !ConnectionChecker::Instance->IsChecking(); }));

    // A stopped server takes the connection and answers nothing: the check ends at its time-out.
    phone.server.Pause();
    // Game times at which the watch asked for a check, and checks that really started.
    std::vector<float> attempts;
    int checksStarted = 0;
    bool wasChecking = false;
    phone.app->BeforeEachFrame([&] {
        const float last = UserHandler::Instance->lastConnectionCheckedTime;
        // The first entry is the ask made before the pause; later entries are added only when the
        // time changes.
        if (attempts.empty() || attempts.back() != last) attempts.push_back(last);
        const bool checking = ConnectionChecker::Instance->IsChecking();
        // Counts the change from idle to checking, so a check lasting many frames counts once.
        if (checking && !wasChecking) checksStarted++;
        wasChecking = checking;
    });
    // The check's time-out is 5 s of wall time; the game's clock keeps pace with it here.
    ASSERT_TRUE(phone.WaitInRealTime([] { return UserHandler::Instance->connectionRetryCount == 1; }, 10.0))
        << "checks started " << checksStarted << ", asked " << attempts.size() << ", still checking "
        << ConnectionChecker::Instance->IsChecking() << ", online " << Online();
    phone.server.Resume();
    // The watch went on asking every 3 s of game time while the one check hung, and started no
    // second check.
    ASSERT_GE(attempts.size(), 3u);
    EXPECT_EQ(checksStarted, 1);
    for (std::size_t i = 1; i < attempts.size(); ++i) {
        const float gap = attempts[i] - attempts[i - 1];
        // An ask falls on the first frame past 3 s. With 60 frames a second that is at most one
        // frame late, and the half frame on top leaves room for rounding: 3.025 s in all.
        EXPECT_GT(gap, 3.0f) << i;
        EXPECT_LE(gap, 3.0f + 1.5f / 60.0f) << i;
    }
    // Once the server answers again, one good check clears the failure.
    ASSERT_TRUE(phone.Wait([] { return UserHandler::Instance->connectionRetryCount == 0; }));
    EXPECT_TRUE(Online());
}

// A returning guest at home whose checks then fail until the watch marks the phone offline.
void LoseTheNetworkAtHome(StartupPhone& phone) {
    // A failed ASSERT leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_TRUE(phone.server.Started());
    phone.Launch();
    ASSERT_TRUE(phone.Wait(HomeShown));
    // The server keeps running and only the checks miss it, so PointAtServer can bring the network
    // back later.
    StartupPhone::PointChecksAtNobody();
    ASSERT_TRUE(phone.Wait([] { return !Online(); }));
}

TEST(ConnectionWatch, AfterAReconnectThreeFailuresInARowAreNeededAgain) {
    StartupPhone phone(ReturningGuest);
    ASSERT_NO_FATAL_FAILURE(LoseTheNetworkAtHome(phone));
    ASSERT_TRUE(NoInternetConnectionView::Instance->IsShown());

    // Retry runs a whole pass that begins with a connection check.
    phone.PointAtServer();
    phone.log.Clear();
    NoInternetConnectionView::Instance->OnRetryButtonClicked();
    ASSERT_TRUE(phone.Wait(HomeShown));
    EXPECT_TRUE(phone.log.Contains("RetryCheckConnectionComplete: True"));
    EXPECT_TRUE(Online());
    // The reconnect has to clear the count of 3; if it stayed, the next single failure could
    // already turn the phone offline.
    EXPECT_EQ(UserHandler::Instance->connectionRetryCount, 0);

    StartupPhone::PointChecksAtNobody();
    // Two new failures leave the phone online, and the third marks it offline, just as in the
    // first loss.
    ASSERT_TRUE(phone.Wait([] { return UserHandler::Instance->connectionRetryCount == 2; }));
    EXPECT_TRUE(Online());
    ASSERT_TRUE(phone.Wait([] { return !Online(); }));
    EXPECT_EQ(UserHandler::Instance->connectionRetryCount, 3);
}

TEST(ConnectionWatch, TheOfflineViewsConnectWithTheNetworkBackReachesHomeOnline) {
    StartupPhone phone(ReturningGuest);
    ASSERT_NO_FATAL_FAILURE(LoseTheNetworkAtHome(phone));
    NoInternetConnectionView::Instance->OnOfflineButtonClicked();
    ASSERT_TRUE(OfflineView::Instance->IsShown());

    phone.PointAtServer();
    OfflineView::Instance->OnConnectButtonClicked();
    // This and the next check hold right after the click, before another frame has run.
    EXPECT_FALSE(GameManager::Instance->isOfflineGame);
    EXPECT_EQ(StartupPhone::Bar(), 10);
    ASSERT_TRUE(phone.Wait(HomeShown));
    EXPECT_FALSE(OfflineView::Instance->IsShown());
    EXPECT_TRUE(Online());
    // Back online, the watch asks again.
    const float lastCheck = UserHandler::Instance->lastConnectionCheckedTime;
    // Four seconds is longer than the 3 s spacing, so at least one ask is due.
    phone.app->StepSeconds(4.0);
    EXPECT_GT(UserHandler::Instance->lastConnectionCheckedTime, lastCheck);
}

// The watch without a network: what keeps it silent.
struct Silence {
    const char* name;
    // Runs after the components are made, because the cases reach them through their Instance.
    std::function<void()> arrange;
    bool checks;
};

class ConnectionWatchSilence : public ::testing::TestWithParam<Silence> {};

TEST_P(ConnectionWatchSilence, AsksOnlyWhileOnlineWithNothingToRejoinAndNoOnboarding) {
    Testing::TestApp app;
    // Clears what an earlier case stored, before the components are made, so that only this case's
    // own arrangement decides.
    PlayerPrefs::DeleteAll();
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    auto* checker = Engine::GameObject::Create("ConnectionChecker")->AddComponent<ConnectionChecker>();
    // The test looks at when a check was asked for, not at how it ended, so no server is needed.
    checker->checkConnectionUrl = "http://127.0.0.1:1/status.json";
    auto* handler = Engine::GameObject::Create("UserHandler")->AddComponent<UserHandler>();
    GetParam().arrange();
    // Just short of the first ask at 3 s, so every case must still show zero. The next step brings
    // the time to 9.9 s, by which an online phone has asked.
    app.StepSeconds(2.9);
    EXPECT_EQ(handler->lastConnectionCheckedTime, 0.0f);
    app.StepSeconds(7.0);
    EXPECT_EQ(handler->lastConnectionCheckedTime > 3.0f, GetParam().checks);
}

// The first case changes nothing and must ask; each of the others changes one thing from it, so
// that one thing explains the silence.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionWatchSilence,
    ::testing::Values(Silence{"Online", [] {}, true},
                      Silence{"StoredRoom", [] { DataManager::Instance->RoomName("room-7"); }, false},
                      Silence{"OfflinePlay", [] { GameManager::Instance->isOfflineGame = true; }, false},
                      Silence{"MarkedOffline", [] { GameManager::Instance->isConnectedToInternet = false; }, false},
                      Silence{"Onboarding", [] { GameManager::Instance->isFirstGame = true; }, false}),
    [](const ::testing::TestParamInfo<Silence>& p) { return std::string(p.param.name); });

}  // namespace
