/*
 * Runs the remote config client against real HTTP endpoints: a server process for the normal,
 * malformed and cancelled cases, a local stub for throttling, and a port nobody serves for
 * failure. Completions arrive through the main-thread queue, so a test starts an asynchronous call
 * and then pumps that queue until a captured flag or outcome changes. The usual order is defaults,
 * fetch, activate, read, because fetched values answer only after activation. The helpers wrap the
 * fetch and activate steps.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/app/MainThreadQueue.h"
#include "tests/platform/support/PumpUntil.h"
#include "platform/remoteconfig/RemoteConfigClient.h"
#include "tests/server/process/ServerProcess.h"

namespace {

using namespace std::chrono_literals;
using Platform::RemoteConfigClient;
using Platform::RemoteConfigFetchFailureReason;
using Platform::RemoteConfigFetchOutcome;
using Platform::RemoteConfigLastFetchStatus;

using PlatformTest::PumpUntil;

// If no completion arrives before the pump's time limit, this returns an empty optional, which
// equals no outcome, so the caller's comparison fails. The pump result is not asserted here
// because a fatal gtest assertion needs a function returning void.
std::optional<RemoteConfigFetchOutcome> Fetch(RemoteConfigClient& client) {
    std::optional<RemoteConfigFetchOutcome> outcome;
    client.FetchAsync(0s, [&](RemoteConfigFetchOutcome o) { outcome = o; });
    EXPECT_FALSE(outcome.has_value()) << "the completion must not run inside the call";
    PumpUntil([&] { return outcome.has_value(); });
    return outcome;
}

// A fatal assertion here leaves only this helper; the calling test carries on with its next line.
void Activate(RemoteConfigClient& client) {
    bool done = false;
    client.ActivateAsync([&](std::optional<std::string> failure) {
        EXPECT_FALSE(failure.has_value());
        done = true;
    });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
}

// An assets folder whose remote configuration is the shipped one with one section broken.
std::filesystem::path AssetsWithBrokenRoomSection(const std::filesystem::path& root) {
    const auto assets = root / "assets";
    std::filesystem::create_directories(assets);
    std::filesystem::copy(std::filesystem::path(VERIVI_SOURCE_ASSETS) / "remoteconfig", assets / "remoteconfig",
                          std::filesystem::copy_options::recursive);
    // Truncating replaces the copied section with text whose array and objects are never closed,
    // so it cannot parse. The stream is a temporary, closed at the end of this statement, so the
    // text is on disk before a server is given the folder.
    std::ofstream(assets / "remoteconfig" / "roomconfig.json", std::ios::trunc) << R"({"rooms": [ {"roomId": 0, )";
    return assets;
}

TEST(RemoteConfigClient, FetchesEverySectionAndReadsDefaultsUntilActivated) {
    // Declared before the server, so it is destroyed after it and the data folder outlives the
    // process using it.
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server(dir.Path() / "data");
    ASSERT_TRUE(server.Started());
    RemoteConfigClient client(server.BaseUrl());

    bool defaultsSet = false;
    // The adconfig default is the opposite of the served value: false means the default answered,
    // true means the fetched value did.
    client.SetDefaultsAsync({{"adconfig", R"({"canShowInterstitial":false})"}, {"notonserver", R"({"a":1})"}},
                            [&] { defaultsSet = true; });
    EXPECT_FALSE(defaultsSet);
    ASSERT_TRUE(PumpUntil([&] { return defaultsSet; }));

    ASSERT_EQ(Fetch(client), RemoteConfigFetchOutcome::Completed);
    EXPECT_EQ(client.Info().lastFetchStatus, RemoteConfigLastFetchStatus::Success);
    // Fetched but not active: the defaults still answer.
    EXPECT_EQ(nlohmann::json::parse(client.GetValue("adconfig"))["canShowInterstitial"], false);

    Activate(client);
    EXPECT_EQ(nlohmann::json::parse(client.GetValue("adconfig"))["canShowInterstitial"], true);
    // The 3 here and the 6 rooms below mirror the served configuration, so a change there must be
    // repeated here.
    EXPECT_EQ(nlohmann::json::parse(client.GetValue("userhandlerconfig"))["connectionCheckInterval"], 3);
    EXPECT_EQ(nlohmann::json::parse(client.GetValue("roomconfig"))["rooms"].size(), 6u);
    EXPECT_TRUE(client.HasRemoteValue("forceupdateconfig"));
    // A key the server does not hold keeps its default; an unknown one reads empty.
    EXPECT_EQ(client.GetValue("notonserver"), R"({"a":1})");
    EXPECT_EQ(client.GetValue("nosuchkey"), "");
}

TEST(RemoteConfigClient, MalformedSectionIsAbsentAndTheOthersArrive) {
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server(dir.Path() / "data", AssetsWithBrokenRoomSection(dir.Path()));
    ASSERT_TRUE(server.Started());
    RemoteConfigClient client(server.BaseUrl());
    bool defaultsSet = false;
    client.SetDefaultsAsync({{"roomconfig", R"({"rooms":[]})"}}, [&] { defaultsSet = true; });
    ASSERT_TRUE(PumpUntil([&] { return defaultsSet; }));

    // One bad section does not fail the fetch as a whole; it is reported per key in
    // LastFetchErrors.
    ASSERT_EQ(Fetch(client), RemoteConfigFetchOutcome::Completed);
    Activate(client);
    EXPECT_FALSE(client.HasRemoteValue("roomconfig"));
    EXPECT_EQ(client.GetValue("roomconfig"), R"({"rooms":[]})");
    ASSERT_TRUE(client.LastFetchErrors().contains("roomconfig"));
    EXPECT_EQ(client.LastFetchErrors().at("roomconfig"), "not valid JSON");
    EXPECT_TRUE(client.HasRemoteValue("adconfig"));
    EXPECT_TRUE(client.HasRemoteValue("userhandlerconfig"));
}

TEST(RemoteConfigClient, UnreachableServerIsAFailureAndKeepsTheDefaults) {
    // A port that was free a moment ago: nothing listens there.
    int port = 0;
    {
        httplib::Server probe;
        port = probe.bind_to_any_port("127.0.0.1");
    }
    RemoteConfigClient client("http://127.0.0.1:" + std::to_string(port), 2000ms);
    bool defaultsSet = false;
    client.SetDefaultsAsync({{"adconfig", R"({"canShowInterstitial":false})"}}, [&] { defaultsSet = true; });
    ASSERT_TRUE(PumpUntil([&] { return defaultsSet; }));
    ASSERT_EQ(Fetch(client), RemoteConfigFetchOutcome::Faulted);
    EXPECT_EQ(client.Info().lastFetchStatus, RemoteConfigLastFetchStatus::Failure);
    EXPECT_EQ(client.Info().lastFetchFailureReason, RemoteConfigFetchFailureReason::Error);
    // Activating after a failed fetch still completes without a failure and leaves the default
    // text unchanged.
    Activate(client);
    EXPECT_EQ(client.GetValue("adconfig"), R"({"canShowInterstitial":false})");
}

// The wait a throttled answer names holds later fetches back without asking; a wait no throttle
// would name (beyond an hour, beyond 64 bits) is capped at an hour instead of overflowing the clock,
// and one that is no number of seconds is the default minute.
TEST(RemoteConfigClient, ThrottledAnswerHoldsLaterFetchesBackWithoutAsking) {
    struct Case {
        const char* retryAfter;
        std::chrono::seconds wait;
    };
    // 3600 and 3601 sit on either side of the cap and both give 3600 s. 9223372036854775807 still
    // fits a signed 64-bit integer but the next row does not, so number parsing and clock
    // arithmetic are tested separately.
    const Case cases[] = {
        {"120", 120s},
        {"3600", 3600s},
        {"3601", 3600s},
        {"9223372036854775807", 3600s},
        {"99999999999999999999999999", 3600s},
        {"-5", 60s},
        {"soon", 60s},
        {"", 60s},
    };
    httplib::Server server;
    // Guards retryAfter and requests, which the handler touches on a server thread while the test
    // thread resets and reads them.
    std::mutex mutex;
    std::string retryAfter;
    int requests = 0;
    server.Get("/remoteconfig", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        ++requests;
        res.status = 429;
        res.set_header("Retry-After", retryAfter);
    });
    // Binding before the thread starts makes the port known here without waiting for the listener.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.retryAfter);
        {
            // The lock must be released before fetching, or the handler would block on it and the
            // answer could not arrive.
            std::lock_guard lock(mutex);
            retryAfter = c.retryAfter;
            requests = 0;
        }
        // A new client for each row, since a reused one would still be held back by the previous
        // row's wait.
        RemoteConfigClient client("http://127.0.0.1:" + std::to_string(port));
        const auto before = std::chrono::system_clock::now();
        EXPECT_EQ(Fetch(client), RemoteConfigFetchOutcome::Faulted);
        const auto after = std::chrono::system_clock::now();
        EXPECT_EQ(client.Info().lastFetchStatus, RemoteConfigLastFetchStatus::Failure);
        EXPECT_EQ(client.Info().lastFetchFailureReason, RemoteConfigFetchFailureReason::Throttled);
        // The client reads the clock somewhere between before and after, so for "120" the end time
        // must lie from before + 120 s to after + 120 s.
        EXPECT_GE(client.Info().throttledEndTime, before + c.wait);
        EXPECT_LE(client.Info().throttledEndTime, after + c.wait);
        // The second fetch fails as throttled too, yet the request count below stays at 1.
        EXPECT_EQ(Fetch(client), RemoteConfigFetchOutcome::Faulted);
        EXPECT_EQ(client.Info().lastFetchFailureReason, RemoteConfigFetchFailureReason::Throttled);
        std::lock_guard lock(mutex);
        EXPECT_EQ(requests, 1);
    }
    // Stopping makes the listen call return so the join can finish. The loop uses non-fatal checks
    // because an early return would destroy a joinable thread, which terminates the program.
    server.stop();
    thread.join();
}

TEST(RemoteConfigClient, CancelledFetchReportsCancelledOnce) {
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server(dir.Path() / "data");
    ASSERT_TRUE(server.Started());
    RemoteConfigClient client(server.BaseUrl());
    int calls = 0;
    std::optional<RemoteConfigFetchOutcome> outcome;
    client.FetchAsync(0s, [&](RemoteConfigFetchOutcome o) {
        ++calls;
        outcome = o;
    });
    // Cancelled before the queue is drained, so the completion has had no chance to run yet.
    client.CancelFetch();
    ASSERT_TRUE(PumpUntil([&] { return outcome.has_value(); }));
    // Long enough for the cancelled transfer's answer to have arrived, had it not been dropped.
    const auto end = std::chrono::steady_clock::now() + 300ms;
    while (std::chrono::steady_clock::now() < end) Engine::MainThreadQueue::Drain();
    // Checked after the extra draining, so a late second completion would show up as a changed
    // outcome or a count of 2.
    EXPECT_EQ(outcome, RemoteConfigFetchOutcome::Cancelled);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(client.HasRemoteValue("adconfig"));
}

}  // namespace
