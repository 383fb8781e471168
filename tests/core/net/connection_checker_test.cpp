/*
 * Runs the connection checker against HTTP servers on the loopback address and watches what it
 * answers and what it does to the clock. A check is started with a callback that writes into a
 * local, and frames are then stepped in wall time until that local changes. CustomTimer's state is
 * static and outlives a test's app, so it is reset before a test that looks at synchronisation and
 * again after a check that set it. Servers are declared before the app, so the app is destroyed
 * first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CustomTimer.h"
#include "core/net/ConnectionChecker.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "tests/core/net/support/LoopbackServer.h"
#include "tests/core/net/support/Pump.h"
#include "tests/server/process/ServerProcess.h"
#include "tests/support/TestApp.h"

namespace {

using Kovra::Verivi::ConnectionChecker;
using Kovra::Verivi::CustomTimer;

// The start time stays at the minimum value until a server's date has been taken, so a different
// value counts as synchronised.
bool Synchronised() { return CustomTimer::startTime != Engine::DateTime::MinValue(); }

TEST(ConnectionChecker, RealServerAnswersAndSetsTheServerClock) {
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server(dir.Path() / "data");
    ASSERT_TRUE(server.Started());
    CustomTimer::ResetForNewRun();
    std::optional<bool> answer;
    Testing::TestApp app;
    auto* checker = Engine::GameObject::Create("ConnectionChecker")->AddComponent<ConnectionChecker>();
    EXPECT_EQ(checker->checkConnectionUrl, "http://127.0.0.1:7350/status.json");
    EXPECT_EQ(checker->timeOutSeconds, 5.0f);
    checker->checkConnectionUrl = server.BaseUrl() + "/status.json";

    // Read before the check, because a successful answer moves GetCurrentTime over to the server's
    // clock.
    const auto phoneTime = CustomTimer::GetCurrentTime();
    checker->CheckConnection([&](bool ok) { answer = ok; }, false);
    EXPECT_TRUE(checker->IsChecking());
    ASSERT_TRUE(NetTest::StepUntilReal(app, [&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    EXPECT_TRUE(Synchronised());
    EXPECT_FALSE(checker->IsChecking());
    // The server's date is now, so the server clock is within a minute of the phone's.
    const auto diff = CustomTimer::GetCurrentTime().Ticks() - phoneTime.Ticks();
    // Ten million ticks make a second, so the bound is 600,000,000 ticks.
    EXPECT_LT(std::abs(diff), 60LL * 10'000'000LL);
    CustomTimer::ResetForNewRun();
}

struct FailureCase {
    const char* name;
    const char* path;
    float timeOutSeconds;
};

class ConnectionCheckerFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ConnectionCheckerFailure, IsUnreachableLogsAndLeavesTheClock) {
    NetTest::LoopbackServer server;
    server.Start();
    CustomTimer::ResetForNewRun();
    std::vector<bool> answers;
    Engine::LogCapture log;
    Testing::TestApp app;
    auto* checker = Engine::GameObject::Create("ConnectionChecker")->AddComponent<ConnectionChecker>();
    checker->checkConnectionUrl = server.Url(GetParam().path);
    checker->timeOutSeconds = GetParam().timeOutSeconds;

    const auto started = std::chrono::steady_clock::now();
    checker->CheckConnection([&](bool ok) { answers.push_back(ok); }, false);
    ASSERT_TRUE(NetTest::StepUntilReal(app, [&] { return !answers.empty(); }));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The reply to /fail carries a Date header too, so this shows that the date of a status 500
    // reply is not taken.
    EXPECT_FALSE(Synchronised());
    EXPECT_FALSE(checker->IsChecking());
    EXPECT_FALSE(log.Lines().empty());
    // The time-out ends a stalled check, not the server giving up first.
    if (std::string(GetParam().path) == "/stall") {
        // For 5.0 seconds the answer must come between 4950 and 6500 ms. The route holds its reply
        // for 7 seconds, so a checker that waited for the server would miss the upper bound.
        EXPECT_GE(waited, std::chrono::milliseconds(static_cast<int>(GetParam().timeOutSeconds * 1000) - 50));
        EXPECT_LT(waited, std::chrono::milliseconds(static_cast<int>(GetParam().timeOutSeconds * 1000) + 1500));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConnectionCheckerFailure,
                         ::testing::Values(FailureCase{"Http500", "/fail", 5.0f},
                                           FailureCase{"StallPastTheFiveSeconds", "/stall", 5.0f}),
                         [](const ::testing::TestParamInfo<FailureCase>& c) { return std::string(c.param.name); });

TEST(ConnectionChecker, DroppedAndOverriddenChecksNeverAnswer) {
    NetTest::LoopbackServer stalling;
    stalling.Start();
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server(dir.Path() / "data");
    ASSERT_TRUE(server.Started());
    CustomTimer::ResetForNewRun();
    std::vector<std::string> answers;
    Testing::TestApp app;
    auto* checker = Engine::GameObject::Create("ConnectionChecker")->AddComponent<ConnectionChecker>();
    checker->timeOutSeconds = 1.0f;

    checker->checkConnectionUrl = stalling.Url("/stall");
    checker->CheckConnection([&](bool ok) { answers.push_back(ok ? "first true" : "first false"); }, false);
    app.Step(3);
    // The watch's check while another runs is dropped.
    checker->checkConnectionUrl = server.BaseUrl() + "/status.json";
    // This address would answer true, so the check would show up in the list if it were started
    // after all.
    checker->CheckConnection([&](bool ok) { answers.push_back(ok ? "dropped true" : "dropped false"); }, false);
    app.Step(3);
    ASSERT_TRUE(checker->IsChecking());
    // The overriding one ends the first.
    checker->CheckConnection([&](bool ok) { answers.push_back(ok ? "override true" : "override false"); }, true);
    ASSERT_TRUE(NetTest::StepUntilReal(app, [&] { return !answers.empty(); }));
    // Past the first check's own time-out: its answer would have come by now.
    NetTest::StepFor(app, 1.5);
    // One entry proves both silences: no late false from the first check and no true from the
    // dropped one.
    EXPECT_EQ(answers, std::vector<std::string>{"override true"});
    EXPECT_TRUE(Synchronised());
    CustomTimer::ResetForNewRun();
}

TEST(ConnectionChecker, NextCheckMayStartFromInsideTheAnswer) {
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server(dir.Path() / "data");
    ASSERT_TRUE(server.Started());
    int answers = 0;
    Testing::TestApp app;
    auto* checker = Engine::GameObject::Create("ConnectionChecker")->AddComponent<ConnectionChecker>();
    checker->checkConnectionUrl = server.BaseUrl() + "/status.json";
    // A std::function, because the lambda has to hand itself on as the next callback.
    std::function<void(bool)> again = [&](bool ok) {
        EXPECT_TRUE(ok);
        // The checker must already be free when it calls back. Without the override flag, a check
        // begun while it still counted as busy would be dropped, answers would stay at 1 and the
        // wait below would time out.
        if (++answers < 3) checker->CheckConnection(again, false);
    };
    checker->CheckConnection(again, false);
    ASSERT_TRUE(NetTest::StepUntilReal(app, [&] { return answers == 3; }));
    EXPECT_FALSE(checker->IsChecking());
    CustomTimer::ResetForNewRun();
}

}  // namespace
