/*
 * Keeps typed settings in one SQLite table and moves them between disk and memory. Opening sets up
 * the connection, creates the table and then prepares the statements that later calls reuse, so a
 * database that failed its setup is not handed out. Loading turns rows into typed values by their
 * stored tag; committing writes a whole batch between BEGIN and COMMIT and rolls back at the first
 * failure. The prepared statements are shared state, so each use has to leave its statement reset
 * for the next one.
 */
#include "engine/prefs/PrefsDatabase.h"

namespace Engine {

namespace {

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer need not
    // outlive the bind.
    sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before the result is checked, because SQLite usually returns a handle even when
    // opening fails, and that handle still has to be closed. Closing a null one does nothing.
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));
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

PrefsDatabase::~PrefsDatabase() {
    // Statements have to be finalized before the connection closes: with any left, sqlite3_close
    // refuses and the connection stays open. The members' own destructors would run only after
    // this body.
    for (Statement* s : {&selectAll_, &upsert_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_, &checkpoint_})
        s->reset();
    sqlite3_close(db_);
}

bool PrefsDatabase::SetUp() {
    sqlite3_busy_timeout(db_, 1000);
    // NORMAL in WAL mode keeps every committed transaction across a crash of the process; only a
    // power loss may undo the last ones, and it spares an fsync per commit.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                            "type INTEGER NOT NULL, value)"}) {
        // The table has to exist before the statements below are prepared, since SQLite resolves
        // table names while compiling.
        Statement s = Prepare(sql);
        if (!s || !Run(s.get())) return false;
    }
    selectAll_ = Prepare("SELECT key, type, value FROM prefs");
    upsert_ = Prepare(
        "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    // IMMEDIATE takes the write lock at the start, so a competing writer makes BEGIN fail rather
    // than a statement halfway through the batch.
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    checkpoint_ = Prepare("PRAGMA wal_checkpoint(TRUNCATE)");
    return selectAll_ && upsert_ && delete_ && deleteAll_ && begin_ && commit_ && rollback_ && checkpoint_;
}

PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return Statement(s);
}

bool PrefsDatabase::Run(sqlite3_stmt* s) {
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    sqlite3_reset(s);
    // A reset keeps the bound values, so they are cleared separately and their copied text is
    // released.
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE;
}

bool PrefsDatabase::Fail(std::string& error, std::string_view what) {
    error.assign(what).append(": ").append(sqlite3_errmsg(db_));
    return false;
}

bool PrefsDatabase::LoadAll(PrefMap& out, std::string& error) {
    sqlite3_stmt* s = selectAll_.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The length is asked for after the text, so it counts the UTF-8 bytes just returned, and
        // a key with an embedded zero byte keeps its full length.
        std::string k(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        switch (static_cast<PrefType>(sqlite3_column_int(s, 1))) {
            case PrefType::Int: out[std::move(k)] = sqlite3_column_int(s, 2); break;
            // A float widens to a double exactly, so the value read back has the same bits.
            case PrefType::Float: out[std::move(k)] = static_cast<float>(sqlite3_column_double(s, 2)); break;
            case PrefType::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                out[std::move(k)] = std::make_shared<const std::string>(
                    text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
                break;
            }
        }
    }
    sqlite3_reset(s);
    // Rows read before a failure stay in `out`.
    return rc == SQLITE_DONE || Fail(error, "cannot read the settings");
}

bool PrefsDatabase::Store(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* s = upsert_.get();
    BindText(s, 1, key);
    sqlite3_bind_int(s, 2, static_cast<int>(TypeOf(value)));
    // The variant holds exactly one alternative, so one of these three binds parameter 3, matching
    // the tag bound above.
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(s, 3, *i);
    if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(s, 3, *f);
    if (const PrefText* t = std::get_if<PrefText>(&value)) BindText(s, 3, **t);
    return Run(s);
}

bool PrefsDatabase::Commit(const PrefsBatch& batch, std::string& error) {
    if (!Run(begin_.get())) return Fail(error, "cannot begin a transaction");
    // The erase has to precede the changes: a batch with clearFirst and "a" set to 5 leaves
    // exactly one row. The other way round it would leave none.
    bool ok = !batch.clearFirst || Run(deleteAll_.get());
    for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
        const auto& [key, value] = *it;
        if (value) {
            ok = Store(key, *value);
        } else {
            BindText(delete_.get(), 1, key);
            ok = Run(delete_.get());
        }
    }
    if (ok && Run(commit_.get())) return true;
    // The message is taken before the rollback, which would replace the connection's last error.
    // The rollback also covers a failed COMMIT that left the transaction open.
    Fail(error, "cannot store the frame's settings");
    Run(rollback_.get());
    return false;
}

bool PrefsDatabase::Checkpoint(std::string& error) {
    return Run(checkpoint_.get()) || Fail(error, "cannot save");
}

}  // namespace Engine
