#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "engine/log/Debug.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A fresh data directory per test, removed afterwards; the store is closed on both ends so no
// test sees another's values.
class PrefsDir : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        std::string pattern = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        dir_ = (root_ / "verivi").string();  // not there yet: Open must create it
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(root_);
    }
    fs::path root_;
    std::string dir_;
};

enum class Kind { Int, Float, String };

struct MismatchCase {
    const char* name;
    Kind stored;  // which setter wrote the key
    Kind read;    // which getter reads it
    bool seesValue;
};

class TypeMismatch : public ::testing::TestWithParam<MismatchCase> {
protected:
    void TearDown() override { PlayerPrefs::Close(); }
};

TEST_P(TypeMismatch, GetterGivesDefaultUnlessTheTypeMatches) {
    const MismatchCase& c = GetParam();
    PlayerPrefs::OpenInMemory();
    switch (c.stored) {
        case Kind::Int: PlayerPrefs::SetInt("k", 7); break;
        case Kind::Float: PlayerPrefs::SetFloat("k", 2.5f); break;
        case Kind::String: PlayerPrefs::SetString("k", "text"); break;
    }
    switch (c.read) {
        case Kind::Int: EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.seesValue ? 7 : -1); break;
        case Kind::Float: EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), c.seesValue ? 2.5f : -1.0f); break;
        case Kind::String: EXPECT_EQ(PlayerPrefs::GetString("k", "def"), c.seesValue ? "text" : "def"); break;
    }
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypeMismatch,
    ::testing::Values(MismatchCase{"int_as_int", Kind::Int, Kind::Int, true},
                      MismatchCase{"int_as_float", Kind::Int, Kind::Float, false},
                      MismatchCase{"int_as_string", Kind::Int, Kind::String, false},
                      MismatchCase{"float_as_int", Kind::Float, Kind::Int, false},
                      MismatchCase{"float_as_float", Kind::Float, Kind::Float, true},
                      MismatchCase{"float_as_string", Kind::Float, Kind::String, false},
                      MismatchCase{"string_as_int", Kind::String, Kind::Int, false},
                      MismatchCase{"string_as_float", Kind::String, Kind::Float, false},
                      MismatchCase{"string_as_string", Kind::String, Kind::String, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PlayerPrefs, MissingKeysGiveTheDefaults) {
    PlayerPrefs::OpenInMemory();
    EXPECT_EQ(PlayerPrefs::GetInt("LocalPlayerIdPrefsKey", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("Chat"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.75f), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("UserId"), "");
    EXPECT_EQ(PlayerPrefs::GetString("UserId", "none"), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey("UserId"));
    PlayerPrefs::Close();
}

TEST(PlayerPrefs, ASetReplacesTheValueAndItsType) {
    PlayerPrefs::OpenInMemory();
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::SetInt("k", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
    PlayerPrefs::SetString("k", "now a text");
    EXPECT_EQ(PlayerPrefs::GetInt("k", -5), -5);
    EXPECT_EQ(PlayerPrefs::GetString("k"), "now a text");
    PlayerPrefs::Close();
}

TEST(PlayerPrefs, HasDeleteAndDeleteAll) {
    PlayerPrefs::OpenInMemory();
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("b", 2.0f);
    PlayerPrefs::SetString("c", "");
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));  // an empty text is a value, not a missing key
    EXPECT_EQ(PlayerPrefs::GetString("c", "def"), "");

    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    // A log-out erases everything and then stores one key again at once.
    PlayerPrefs::SetInt("TermsAndConditionAccepted", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TermsAndConditionAccepted"), 1);
    PlayerPrefs::Close();
}

// Values that a lossy store would change: the ends of int, floats that a text or double round
// trip could alter, texts with multi-byte characters, an embedded NUL and a large JSON record.
void WriteEdgeValues() {
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetFloat("tenth", 0.1f);
    PlayerPrefs::SetFloat("tiny", FLT_TRUE_MIN);
    PlayerPrefs::SetFloat("big", -FLT_MAX);
    PlayerPrefs::SetFloat("negzero", -0.0f);
    PlayerPrefs::SetString("utf8", "Spieler \xc3\xa9\xe2\x82\xac \xf0\x9f\x8e\xaf");
    PlayerPrefs::SetString("nul", std::string_view("a\0b", 3));
    PlayerPrefs::SetString("big", std::string(40000, 'x'));  // replaces the float under "big"
    PlayerPrefs::SetString("", "empty key");
}

void ExpectEdgeValues() {
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat("tenth")), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat("tiny")), std::bit_cast<std::uint32_t>(FLT_TRUE_MIN));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat("negzero", 1.0f)), std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(PlayerPrefs::GetString("utf8"), "Spieler \xc3\xa9\xe2\x82\xac \xf0\x9f\x8e\xaf");
    EXPECT_EQ(PlayerPrefs::GetString("nul"), std::string("a\0b", 3));
    EXPECT_EQ(PlayerPrefs::GetFloat("big", 3.0f), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetString("big"), std::string(40000, 'x'));
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
}

TEST_F(PrefsDir, ValuesComeBackExactlyAfterReopen) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    EXPECT_TRUE(PlayerPrefs::IsPersistent());
    EXPECT_TRUE(fs::exists(fs::path(dir_) / "prefs.db"));
    WriteEdgeValues();
    ExpectEdgeValues();
    PlayerPrefs::Save();
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    ExpectEdgeValues();
    PlayerPrefs::DeleteKey("max");
    ASSERT_TRUE(PlayerPrefs::Open(dir_));  // reopening without an explicit close
    EXPECT_FALSE(PlayerPrefs::HasKey("max"));
    EXPECT_TRUE(PlayerPrefs::HasKey("min"));
}

TEST_F(PrefsDir, InMemoryStoreStartsEmptyAndLeavesTheFileAlone) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
    PlayerPrefs::SetInt("kept", 2);
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

// A child process that runs `body` with the write end of a pipe and never returns into the test;
// the parent keeps the read end in `reportFd`.
void Spawn(const std::function<void(int writeFd)>& body, pid_t& pid, int& reportFd) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        body(fds[1]);
        for (;;) pause();
    }
    close(fds[1]);
    reportFd = fds[0];
}

void KillAndReap(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

// Runs `body` in a child process that the parent kills with SIGKILL as soon as the child reports
// through a pipe that it is done: no destructor, no atexit handler, no Save or Close runs.
void RunAndKill(const std::function<void()>& body) {
    pid_t pid = -1;
    int fd = -1;
    ASSERT_NO_FATAL_FAILURE(Spawn(
        [&](int writeFd) {
            body();
            const char done = 1;
            if (write(writeFd, &done, 1) != 1) _exit(3);
        },
        pid, fd));
    char done = 0;
    const ssize_t got = read(fd, &done, 1);
    close(fd);
    ASSERT_NO_FATAL_FAILURE(KillAndReap(pid));
    ASSERT_EQ(got, 1) << "the child did not finish its work";
}

TEST_F(PrefsDir, ValuesFlushedJustBeforeASigkillSurvive) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    PlayerPrefs::SetInt("older", 5);
    PlayerPrefs::SetString("deleted", "gone soon");
    PlayerPrefs::Close();

    RunAndKill([this] {
        PlayerPrefs::Open(dir_);
        PlayerPrefs::SetInt("AimAssistState", 1);
        PlayerPrefs::SetFloat("volume", 0.3f);
        PlayerPrefs::SetString("RevaroPlayerData", std::string(20000, 'r'));
        PlayerPrefs::SetInt("older", 6);
        PlayerPrefs::DeleteKey("deleted");
        PlayerPrefs::Flush();
    });

    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    EXPECT_EQ(PlayerPrefs::GetInt("AimAssistState"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.3f);
    EXPECT_EQ(PlayerPrefs::GetString("RevaroPlayerData"), std::string(20000, 'r'));
    EXPECT_EQ(PlayerPrefs::GetInt("older"), 6);
    EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
}

// What another connection finds in the file: the value of `key` as text, or "" when the row is
// missing. The store's own reads come from memory and cannot show this.
std::string OnDisk(const std::string& dir, const char* key) {
    sqlite3* db = nullptr;
    std::string found;
    if (sqlite3_open_v2((fs::path(dir) / "prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key, -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW) found = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return found;
}

// A set is seen by reads at once but written by the writer only after the frame hands it over,
// and it is on disk once the next frame's hand-over returns.
TEST_F(PrefsDir, ASetIsReadAtOnceAndOnDiskByTheEndOfTheNextFrame) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    PlayerPrefs::SetInt("coins", 40);
    PlayerPrefs::SetInt("coins", 41);
    PlayerPrefs::SetString("name", "Kim");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 41);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Kim");
    EXPECT_EQ(OnDisk(dir_, "coins"), "");  // still in the frame's batch

    PlayerPrefs::CommitFrame();  // end of the frame of the sets
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::CommitFrame();  // end of the next frame
    EXPECT_EQ(OnDisk(dir_, "coins"), "41");
    EXPECT_EQ(OnDisk(dir_, "name"), "Kim");

    // An erase of everything followed by a set in one frame leaves only the set.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("TermsAndConditionAccepted", 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::Flush();
    EXPECT_EQ(OnDisk(dir_, "coins"), "");
    EXPECT_EQ(OnDisk(dir_, "level"), "");
    EXPECT_EQ(OnDisk(dir_, "TermsAndConditionAccepted"), "1");
}

// The state of the store after frame f of the kill test's writer: every frame sets "frame" and
// one of ten slots to f, rewrites a record of 20 KB that names f, and sets or deletes "toggle".
std::string RecordOf(int f) { return std::string(20000, static_cast<char>('a' + f % 26)) + std::to_string(f); }

[[noreturn]] void WriteFramesUntilKilled(const std::string& dir, int reportFd) {
    PlayerPrefs::Open(dir);
    for (int f = PlayerPrefs::GetInt("frame") + 1;; ++f) {
        PlayerPrefs::SetInt("frame", f);
        PlayerPrefs::SetInt("slot" + std::to_string(f % 10), f);
        PlayerPrefs::SetString("record", RecordOf(f));
        if (f % 2 == 0) {
            PlayerPrefs::SetInt("toggle", f);
        } else {
            PlayerPrefs::DeleteKey("toggle");
        }
        PlayerPrefs::CommitFrame();
        // This hand-over returning is what acknowledges frame f - 1.
        const int acknowledged = f - 1;
        if (write(reportFd, &acknowledged, sizeof acknowledged) != sizeof acknowledged) _exit(3);
    }
}

std::string IntegrityOf(const std::string& dir) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2((fs::path(dir) / "prefs.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return result;
}

// A writer killed with SIGKILL at random moments, twenty times over the same file: after each,
// the file passes SQLite's integrity check and holds exactly the state after some frame F at or
// after the last acknowledged one (a frame's writes are one transaction: all or nothing).
TEST_F(PrefsDir, AWriterKilledAtRandomMomentsLosesNoAcknowledgedFrame) {
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> delayMs(0, 40);
    int previousFrame = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t pid = -1;
        int fd = -1;
        ASSERT_NO_FATAL_FAILURE(Spawn([this](int writeFd) { WriteFramesUntilKilled(dir_, writeFd); }, pid, fd));
        int acknowledged = -1;
        int report = 0;
        // The first report: the writer is running; then a random while longer.
        ASSERT_EQ(read(fd, &report, sizeof report), static_cast<ssize_t>(sizeof report));
        acknowledged = report;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_NO_FATAL_FAILURE(KillAndReap(pid));
        // Reports written before the kill are still in the pipe.
        while (read(fd, &report, sizeof report) == static_cast<ssize_t>(sizeof report)) acknowledged = report;
        close(fd);

        ASSERT_EQ(IntegrityOf(dir_), "ok");
        ASSERT_TRUE(PlayerPrefs::Open(dir_));
        const int f = PlayerPrefs::GetInt("frame");
        EXPECT_GE(f, acknowledged);
        EXPECT_GE(f, previousFrame);
        for (int slot = 0; slot < 10; ++slot) {
            int expected = 0;  // never written when no frame up to f used it
            for (int g = f; g > 0; --g) {
                if (g % 10 == slot) {
                    expected = g;
                    break;
                }
            }
            EXPECT_EQ(PlayerPrefs::GetInt("slot" + std::to_string(slot)), expected) << "slot " << slot;
        }
        EXPECT_TRUE(PlayerPrefs::GetString("record") == RecordOf(f)) << "the record is not frame " << f << "'s";
        if (f % 2 == 0) {
            EXPECT_EQ(PlayerPrefs::GetInt("toggle", -1), f);
        } else {
            EXPECT_FALSE(PlayerPrefs::HasKey("toggle"));
        }
        PlayerPrefs::Close();
        previousFrame = f;
        if (HasFailure()) break;
    }
    RecordProperty("last_frame", previousFrame);
}

struct BadDirCase {
    const char* name;
    std::function<std::string(const fs::path& root)> make;  // returns the data directory to open
};

class UnopenableStore : public PrefsDir, public ::testing::WithParamInterface<BadDirCase> {};

TEST_P(UnopenableStore, LogsAnErrorAndFallsBackToMemory) {
    const std::string dir = GetParam().make(root_);
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(dir));
    bool logged = false;
    for (const auto& line : log.Lines()) {
        logged |= line.type == LogType::Error && line.text.find("PlayerPrefs: cannot open") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    PlayerPrefs::SetString("still", "works");
    EXPECT_EQ(PlayerPrefs::GetString("still"), "works");
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnopenableStore,
    ::testing::Values(
        BadDirCase{"directory_is_a_file",
                   [](const fs::path& root) {
                       std::ofstream(root / "file") << "x";
                       return (root / "file" / "verivi").string();
                   }},
        BadDirCase{"database_is_not_sqlite",
                   [](const fs::path& root) {
                       fs::create_directories(root / "d");
                       std::ofstream(root / "d" / "prefs.db") << std::string(4096, 'g');
                       return (root / "d").string();
                   }},
        BadDirCase{"database_path_is_a_directory",
                   [](const fs::path& root) {
                       fs::create_directories(root / "d" / "prefs.db");
                       return (root / "d").string();
                   }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace Engine
