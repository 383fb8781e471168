/*
 * Starts the built game as a separate process and judges it from outside, by its settings file,
 * its exit status and the account data on a local server. PrefsFile seeds the settings before the
 * start and reads them while the game runs, and GameProcess spawns, watches and ends the game. The
 * first test waits for the guest's profile to appear on disk, then logs in to the same account
 * itself to see the uploaded record. The second expects bad server addresses to end the game with
 * status 2.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/RevaroPlayerData.h"
#include "engine/app/MainThreadQueue.h"
#include "engine/json/JsonUtility.h"
#include "platform/accounts/AccountClient.h"
#include "tests/server/process/ServerProcess.h"

// POSIX leaves this declaration to the program. It stands outside the unnamed namespace so that it
// means the C library's variable, which hands the child this process's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// The settings file of a data folder, as the game keeps it, read and written beside a running game.
class PrefsFile {
public:
    explicit PrefsFile(const fs::path& dataDir) {
        // The test seeds the settings before the game's first start, so the folder may not exist
        // yet.
        fs::create_directories(dataDir);
        sqlite3_open_v2((dataDir / "prefs.db").c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The running game uses the same file; a locked database is retried for up to a second
        // before the call fails.
        sqlite3_busy_timeout(db_, 1000);
        Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
    }
    ~PrefsFile() { sqlite3_close(db_); }
    // A copy would close the same database handle twice.
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // The store's own types: 0 int, 2 text.
    void SetInt(const std::string& key, int value) { Set(key, 0, std::to_string(value)); }
    void SetString(const std::string& key, const std::string& value) { Set(key, 2, value); }
    // Gives none when the query can't be prepared or no row is found. SQLite turns numbers into
    // text here, so a stored int 1 comes back as "1".
    std::optional<std::string> Get(const std::string& key) {
        sqlite3_stmt* s = nullptr;
        std::optional<std::string> value;
        if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) != SQLITE_OK) return value;
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // The text belongs to the statement, so it is copied before the statement is finalized.
        if (sqlite3_step(s) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return value;
    }

private:
    void Exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // Replaces the whole row, type included, if the key already exists.
    void Set(const std::string& key, int type, const std::string& value) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 2, type);
        if (type == 0) {
            // The value column has no declared type and keeps what is bound, so an int must be
            // bound as an int.
            sqlite3_bind_int(s, 3, std::stoi(value));
        } else {
            sqlite3_bind_text(s, 3, value.c_str(), -1, SQLITE_TRANSIENT);
        }
        sqlite3_step(s);
        sqlite3_finalize(s);
    }

    sqlite3* db_ = nullptr;
};

// The game's own binary, started as a player starts it, without a window.
class GameProcess {
public:
    explicit GameProcess(std::vector<std::string> args) {
        // The program's path goes in before the pointers are collected, because inserting moves
        // the strings they would point to.
        args.insert(args.begin(), VERIVI_GAME_BINARY);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        // The argument list must end with a null pointer.
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    }
    ~GameProcess() { Stop(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // A non-blocking waitpid gives 0 while the child lives. Otherwise the child has been collected
    // and its status dropped, so ExitStatus has nothing to report after that.
    bool Running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == 0) return true;
        pid_ = -1;
        return false;
    }
    // The exit status once the game has ended by itself within `limit`; none otherwise.
    std::optional<int> ExitStatus(std::chrono::seconds limit) {
        const auto end = Clock::now() + limit;
        while (pid_ > 0 && Clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                // The process id may be used again once the child is collected, so it is forgotten
                // before Stop could signal it.
                pid_ = -1;
                // A game ended by a signal has no exit status and gives none, like one still
                // running at the limit.
                if (WIFEXITED(status)) return WEXITSTATUS(status);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }
    // Asks the game to end and then waits without a limit, so the process is gone when this
    // returns. Calling it again does nothing.
    void Stop() {
        if (!Running()) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// Tests the condition before looking at the time, so it is tried at least once even with a limit
// of zero.
bool PollFor(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Reads the first line only, without its line end; a file that can't be opened gives an empty
// string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    return text;
}

// A returning guest starts the real game against a verivi-server on a port of its own, named
// only by --server: the chain passes the terms and the update gate, logs in with the stored type
// without the entry screen, loads the records (the empty profile gets its guest name) and uploads
// the phone's copy to that server.
TEST(RealGame, AReturningGuestRunsTheChainAgainstTheServerNamedOnTheCommandLine) {
    // Declared first, so the folder outlives the server, the game and the open settings file
    // inside it.
    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server(dir.Path() / "server");
    ASSERT_TRUE(server.Started());
    const fs::path data = dir.Path() / "game";
    RevaroPlayerData record;
    record.coins = 4321;
    record.totalGames = 2;
    {
        // The inner block closes this connection before the game starts, so the seeded values are
        // in the file by then.
        PrefsFile prefs(data);
        prefs.SetInt("TermsAndConditionAccepted", 1);
        prefs.SetInt("LoginPrefsKey", 1);
        prefs.SetString("RevaroPlayerData", Engine::JsonUtility::ToJson(record));
    }

    // Without a window nothing paces the frames; the run is ended once its outcome is on disk.
    GameProcess game({"--headless", "--frames", "100000000", "--data-dir", data.string(), "--server",
                      "127.0.0.1:" + std::to_string(server.Port())});
    ASSERT_TRUE(game.Started());
    PrefsFile prefs(data);
    const bool loaded = PollFor(
        [&] {
            const auto profile = prefs.Get("PlayerProfileData");
            // No profile was seeded, so a name beginning with Guest must have been written by the
            // game.
            return profile && profile->find("\"playerName\":\"Guest") != std::string::npos;
        },
        std::chrono::seconds(40));
    // Checked before the wait's result, so a game that ended early is reported as such and not
    // just as a missing profile.
    EXPECT_TRUE(game.Running());
    ASSERT_TRUE(loaded);

    // The account of this phone's id holds the phone's progress record.
    const std::string deviceId = ReadFile(data / "device-id");
    ASSERT_FALSE(deviceId.empty());
    // The callbacks below write to these two by reference, so they are declared before the client
    // and outlive it.
    std::optional<Platform::AccountDataResult> cloud;
    bool pending = false;
    Platform::AccountClient client(server.BaseUrl());
    client.SetTitleId("7E0B2");
    ASSERT_TRUE(PollFor(
        [&] {
            // No engine loop runs in this process, so the poll has to drain the queue itself.
            Engine::MainThreadQueue::Drain();
            if (cloud && cloud->ok && cloud->data.count("RevaroPlayerData")) return true;
            // One request runs at a time. A failed log-in, or an answer that lacks the record
            // because the upload isn't there yet, clears the flag, and the next poll starts over.
            if (!pending) {
                pending = true;
                client.LoginWithCustomID(deviceId, false, [&](const Platform::AccountLoginResult& login) {
                    if (!login.ok) {
                        pending = false;
                        return;
                    }
                    client.GetUserData([&](const Platform::AccountDataResult& r) {
                        cloud = r;
                        pending = false;
                    });
                });
            }
            return false;
        },
        std::chrono::seconds(20)));
    const auto uploaded = Engine::JsonUtility::FromJson<RevaroPlayerData>(cloud->data.at("RevaroPlayerData"));
    ASSERT_TRUE(uploaded.has_value());
    // The same numbers as seeded, so the upload came from the phone's copy and not from a new,
    // empty record.
    EXPECT_EQ(uploaded->coins, 4321);
    EXPECT_EQ(uploaded->totalGames, 2);
    EXPECT_EQ(prefs.Get("LoginPrefsKey"), "1");
    game.Stop();
}

TEST(RealGame, RefusesAServerAddressWithABadPortBeforeItStarts) {
    // The ports are missing, not a number, zero, and above the highest port 65535.
    for (const char* address : {"127.0.0.1:", "127.0.0.1:port", "127.0.0.1:0", "127.0.0.1:70000"}) {
        GameProcess game({"--headless", "--frames", "1", "--server", address});
        ASSERT_TRUE(game.Started());
        // A game that runs on past ten seconds or dies by a signal gives none, which also differs
        // from 2 and fails.
        EXPECT_EQ(game.ExitStatus(std::chrono::seconds(10)), 2) << address;
    }
}

}  // namespace
