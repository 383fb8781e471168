/*
 * Repeats rounds of starting the server, writing from several threads, killing it and reading its
 * SQLite file directly, all on one directory. Each writer sends a rising counter, so a single
 * stored number tells how much of its history survived: it must lie between the last value
 * acknowledged and the last one attempted. The main thread changes the writers' state only while
 * no writer thread runs, and the file is read only after the kill and the joins.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/support/Http.h"

// verivi-server killed with SIGKILL at random moments while clients write their cloud data: after
// each kill the file opens, passes its integrity check and holds every write the server had
// acknowledged before it died.

namespace {

using namespace VeriviTest;
using namespace std::chrono_literals;
using nlohmann::json;

constexpr int kKills = 20;
constexpr int kWriters = 4;

// One client account and its progress. The atomic member makes it impossible to copy or move, so
// the writers are held through unique_ptr.
struct Writer {
    std::string accountId;
    std::string token;
    long long attempted = 0;                // the last counter value sent
    std::atomic<long long> acknowledged{0};  // the last one answered with 200
};

// The counter each account holds in the file, read directly with the server down.
struct FileState {
    // Starts false, so a file that cannot be opened counts as damaged.
    bool intact = false;
    std::vector<long long> counters;
};

FileState ReadFile(const std::filesystem::path& file, const std::vector<std::unique_ptr<Writer>>& writers) {
    FileState state;
    sqlite3* db = nullptr;
    // Opened for writing although only read here: after a kill SQLite may have to recover from a
    // leftover journal, which needs write access.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        // The counters stay empty on this path, so the caller has to check intact before indexing
        // them.
        sqlite3_close(db);
        return state;
    }
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    state.intact = sqlite3_step(check) == SQLITE_ROW &&
                   std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    for (const auto& w : writers) {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM user_data WHERE account_id = ?1 AND key = 'counter'", -1, &read,
                           nullptr);
        sqlite3_bind_text(read, 1, w->accountId.c_str(), -1, SQLITE_TRANSIENT);
        // An account with no counter row yet counts as zero, which matches a writer that never got
        // an answer.
        long long value = 0;
        if (sqlite3_step(read) == SQLITE_ROW) value = std::stoll(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
        sqlite3_finalize(read);
        state.counters.push_back(value);
    }
    sqlite3_close(db);
    return state;
}

// Sends one write at a time until a request fails or is answered with anything but 200, so the
// kill is what normally ends it.
void WriteUntilRefused(const ServerProcess& server, Writer& w) {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(2s);
    const std::string padding(2048, 'p');
    for (;;) {
        // Counted before sending, so a write cut off by the kill is included. If 57 was
        // acknowledged and 58 was under way, the file may hold either.
        const long long next = ++w.attempted;
        const json body = {{"data", {{"counter", std::to_string(next)}, {"padding", padding}}}};
        const auto res = client.Post("/account/data", Bearer(w.token), body.dump(), "application/json");
        if (!res || res->status != 200) return;
        w.acknowledged = next;
    }
}

TEST(ServerDatabaseKill, EveryAcknowledgedWriteSurvivesTwentyKills) {
    TempDir dir;
    std::vector<std::unique_ptr<Writer>> writers;
    // A fixed seed repeats the same sequence of lifetimes on every run, though the thread timing
    // still varies.
    std::mt19937 random(20260301);
    std::uniform_int_distribution<int> lifetimeMs(50, 400);
    long long acknowledgedInAll = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        ServerProcess server(dir.Path());
        ASSERT_TRUE(server.Started());
        // Only the first round logs in. Later rounds reuse the tokens, so the sessions must
        // survive the kills as well.
        if (writers.empty()) {
            for (int i = 0; i < kWriters; ++i) {
                const auto login = Post(server, "/account/login/custom", json{{"customId", "writer-" + std::to_string(i)}});
                ASSERT_EQ(login.status, 200);
                auto w = std::make_unique<Writer>();
                w->accountId = login.json["accountId"];
                w->token = login.json["sessionToken"];
                writers.push_back(std::move(w));
            }
        }
        const std::vector<long long> before = [&] {
            std::vector<long long> v;
            for (const auto& w : writers) v.push_back(w->acknowledged);
            return v;
        }();
        std::vector<std::thread> threads;
        for (auto& w : writers) threads.emplace_back([&server, &w] { WriteUntilRefused(server, *w); });
        std::this_thread::sleep_for(std::chrono::milliseconds(lifetimeMs(random)));
        // The kill has to come before the joins, since the writers stop only once the server no
        // longer answers.
        server.Kill();
        for (auto& t : threads) t.join();

        const auto file = ReadFile(dir.Path() / "verivi-server.sqlite", writers);
        ASSERT_TRUE(file.intact);
        for (std::size_t i = 0; i < writers.size(); ++i) {
            // Every acknowledged write is there; a write in flight at the kill may be there too.
            EXPECT_GE(file.counters[i], writers[i]->acknowledged.load()) << "writer " << i;
            EXPECT_LE(file.counters[i], writers[i]->attempted) << "writer " << i;
            acknowledgedInAll += writers[i]->acknowledged - before[i];
            // The next round goes on from what the file holds.
            writers[i]->attempted = file.counters[i];
            writers[i]->acknowledged = file.counters[i];
        }
    }
    // Guards against an empty success: 20 kills and 4 writers require more than 80 acknowledged
    // writes, above one per writer and round on average.
    EXPECT_GT(acknowledgedInAll, kKills * kWriters) << "the writers hardly wrote";
    std::printf("server database: %d kills, %lld acknowledged writes, none lost\n", kKills, acknowledgedInAll);
}

}  // namespace
