/*
 * Turns SQLite error codes into exceptions and ties statements, the connection and transactions to
 * C++ scopes. A statement is prepared, bound and then stepped, with its columns read while Step
 * reports a row. None of these functions takes the mutex, so the caller holds Lock around the
 * whole operation.
 */
#include "server/storage/Database.h"

#include <stdexcept>

namespace VeriviServer {

namespace {

[[noreturn]] void Fail(sqlite3* db, const char* what) {
    throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

// A failed prepare leaves stmt_ null, so throwing here, which skips the destructor, leaks no
// statement.
Statement::Statement(Database& db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db_.Handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        Fail(db_.Handle(), "prepare");
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the viewed text may be gone before Step.
    // Parameter indexes start at 1, column indexes at 0.
    if (sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK) {
        Fail(db_.Handle(), "bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_.Handle(), "bind");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_.Handle(), "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

std::string Statement::ColumnText(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    if (!text) return {};
    // The byte count is asked for after the text, since fetching text may convert the value, and
    // it keeps embedded zero bytes. SQL NULL has already returned as an empty string.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)));
}

std::int64_t Statement::ColumnInt(int index) const { return sqlite3_column_int64(stmt_, index); }

Database::Database(const std::string& path) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually supplies a handle even when opening fails; its message must be copied
        // before the close frees it.
        std::string message = "open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error(message);
    }
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA journal_mode=WAL");
    // NORMAL is durable across a process crash in WAL mode; only power loss may drop the last
    // commits, which a stand-in service can live with.
    Exec("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, so it is set at each open.
    Exec("PRAGMA foreign_keys=ON");
}

// Statements must be destroyed first: sqlite3_close refuses to close while one is unfinalized.
Database::~Database() { sqlite3_close(db_); }

void Database::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "exec failed";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

// IMMEDIATE takes the write lock now, so a competing writer is met here and not midway through the
// changes.
Transaction::Transaction(Database& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.Exec("ROLLBACK");
        } catch (...) {
            // The connection already rolled back (or is gone); nothing is left to undo.
        }
    }
}

void Transaction::Commit() {
    db_.Exec("COMMIT");
    // Set only after COMMIT succeeds; if it throws, the destructor still attempts the rollback.
    done_ = true;
}

}  // namespace VeriviServer
