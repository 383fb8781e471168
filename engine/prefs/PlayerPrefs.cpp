#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/log/Debug.h"

namespace Engine {

namespace {

// The type tag kept beside each value; a getter of one type never reads a value of another.
enum class PrefType : int { Int = 0, Float = 1, String = 2 };

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// One open connection with the statements prepared once; every call resets and rebinds them.
class PrefsDatabase {
public:
    // Null when the database cannot be opened or set up; the reason is in `error`.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, bool persistent, std::string& error) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw, persistent));
        if (rc != SQLITE_OK) {
            error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            return nullptr;
        }
        if (!db->SetUp()) {
            error = sqlite3_errmsg(raw);
            return nullptr;
        }
        return db;
    }

    ~PrefsDatabase() {
        for (Statement* s : {&select_, &upsert_, &delete_, &deleteAll_, &checkpoint_}) s->reset();
        sqlite3_close(db_);
    }

    bool persistent() const { return persistent_; }

    // An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
    static void BindText(sqlite3_stmt* s, int index, std::string_view text) {
        sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    // Calls read(statement) with the row of the key when there is one.
    template <class Read>
    void Find(std::string_view key, Read read) {
        sqlite3_stmt* s = select_.get();
        sqlite3_reset(s);
        BindKey(s, key);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            read(s);
        } else if (rc != SQLITE_DONE) {
            Debug::LogError("PlayerPrefs: cannot read \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
        }
        sqlite3_reset(s);
    }

    template <class Bind>
    void Store(std::string_view key, PrefType type, Bind bindValue) {
        sqlite3_stmt* s = upsert_.get();
        sqlite3_reset(s);
        BindKey(s, key);
        sqlite3_bind_int(s, 2, static_cast<int>(type));
        bindValue(s, 3);
        Run(s, "store \"" + std::string(key) + "\"");
    }

    void Delete(std::string_view key) {
        sqlite3_reset(delete_.get());
        BindKey(delete_.get(), key);
        Run(delete_.get(), "delete \"" + std::string(key) + "\"");
    }

    void DeleteAll() { Run(deleteAll_.get(), "delete all keys"); }

    void Checkpoint() {
        if (persistent_) Run(checkpoint_.get(), "save");
    }

private:
    PrefsDatabase(sqlite3* db, bool persistent) : db_(db), persistent_(persistent) {}

    bool SetUp() {
        sqlite3_busy_timeout(db_, 1000);
        // NORMAL keeps every committed set across a crash of the process in WAL mode; only a
        // power loss may undo the last ones, and it spares an fsync per set.
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                                "type INTEGER NOT NULL, value)"}) {
            Statement s = Prepare(sql);
            if (!s) return false;
            int rc;
            while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE) return false;
        }
        select_ = Prepare("SELECT type, value FROM prefs WHERE key = ?1");
        upsert_ = Prepare(
            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
        delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
        deleteAll_ = Prepare("DELETE FROM prefs");
        checkpoint_ = Prepare("PRAGMA wal_checkpoint(TRUNCATE)");
        return select_ && upsert_ && delete_ && deleteAll_ && checkpoint_;
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            return nullptr;
        }
        return Statement(s);
    }

    static void BindKey(sqlite3_stmt* s, std::string_view key) {
        BindText(s, 1, key);
    }

    void Run(sqlite3_stmt* s, const std::string& what) {
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) Debug::LogError("PlayerPrefs: cannot " + what + ": " + sqlite3_errmsg(db_));
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }

    sqlite3* db_;
    bool persistent_;
    Statement select_, upsert_, delete_, deleteAll_, checkpoint_;
};

std::unique_ptr<PrefsDatabase>& Current() {
    static std::unique_ptr<PrefsDatabase> db;
    return db;
}

std::unique_ptr<PrefsDatabase> OpenMemory() {
    std::string error;
    auto db = PrefsDatabase::Open(":memory:", false, error);
    if (!db) Debug::LogError("PlayerPrefs: cannot open an in-memory store: " + error);
    return db;
}

// The open store, opening an in-memory one on first use. Null only when SQLite cannot even
// give an in-memory database; every operation then does nothing and getters give defaults.
PrefsDatabase* Db() {
    auto& db = Current();
    if (!db) db = OpenMemory();
    return db.get();
}

}  // namespace

bool PlayerPrefs::Open(const std::string& dataDir) {
    Close();
    const std::filesystem::path path = std::filesystem::path(dataDir) / "prefs.db";
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::string error;
    std::unique_ptr<PrefsDatabase> db;
    if (ec) {
        error = "cannot create the directory: " + ec.message();
    } else {
        db = PrefsDatabase::Open(path.string(), true, error);
    }
    if (!db) {
        Debug::LogError("PlayerPrefs: cannot open " + path.string() + ": " + error +
                        "; settings are kept in memory only and will not be saved");
        Current() = OpenMemory();
        return false;
    }
    Current() = std::move(db);
    return true;
}

void PlayerPrefs::OpenInMemory() {
    Close();
    Current() = OpenMemory();
}

void PlayerPrefs::Close() {
    if (auto& db = Current()) {
        db->Checkpoint();
        db.reset();
    }
}

bool PlayerPrefs::IsPersistent() {
    const auto& db = Current();
    return db && db->persistent();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    int result = defaultValue;
    if (PrefsDatabase* db = Db()) {
        db->Find(key, [&](sqlite3_stmt* s) {
            if (sqlite3_column_int(s, 0) == static_cast<int>(PrefType::Int)) result = sqlite3_column_int(s, 1);
        });
    }
    return result;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    float result = defaultValue;
    if (PrefsDatabase* db = Db()) {
        db->Find(key, [&](sqlite3_stmt* s) {
            if (sqlite3_column_int(s, 0) == static_cast<int>(PrefType::Float)) {
                result = static_cast<float>(sqlite3_column_double(s, 1));
            }
        });
    }
    return result;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string result(defaultValue);
    if (PrefsDatabase* db = Db()) {
        db->Find(key, [&](sqlite3_stmt* s) {
            if (sqlite3_column_int(s, 0) != static_cast<int>(PrefType::String)) return;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            result.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
        });
    }
    return result;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (PrefsDatabase* db = Db()) {
        db->Store(key, PrefType::Int, [value](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value); });
    }
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // A float widens to a double exactly, so the value read back has the same bits.
    if (PrefsDatabase* db = Db()) {
        db->Store(key, PrefType::Float, [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, value); });
    }
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (PrefsDatabase* db = Db()) {
        db->Store(key, PrefType::String, [value](sqlite3_stmt* s, int i) { PrefsDatabase::BindText(s, i, value); });
    }
}

bool PlayerPrefs::HasKey(std::string_view key) {
    bool found = false;
    if (PrefsDatabase* db = Db()) db->Find(key, [&](sqlite3_stmt*) { found = true; });
    return found;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (PrefsDatabase* db = Db()) db->Delete(key);
}

void PlayerPrefs::DeleteAll() {
    if (PrefsDatabase* db = Db()) db->DeleteAll();
}

void PlayerPrefs::Save() {
    if (PrefsDatabase* db = Db()) db->Checkpoint();
}

}  // namespace Engine
