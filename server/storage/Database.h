#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace VeriviServer {

class Database;

// One prepared statement. Values reach SQLite only through Bind*, never through the SQL text,
// which is always a constant of the calling store.
class Statement {
public:
    Statement(Database& db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    // True while a row is available; false when done. Throws on an error.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    std::string ColumnText(int index) const;
    std::int64_t ColumnInt(int index) const;

private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The server's SQLite file. One connection behind one mutex: the services are small and a
// serialised connection keeps every multi-statement change atomic without juggling connections.
class Database {
public:
    // Opens (creating when missing) the file in write-ahead-log mode. Throws on failure.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs constant SQL with no parameters (schema, transactions).
    void Exec(const char* sql);
    // Held by a store for the length of one operation.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }
    sqlite3* Handle() { return db_; }
    std::int64_t Changes() const { return sqlite3_changes64(db_); }

private:
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

// BEGIN IMMEDIATE … COMMIT, rolled back when the scope is left without Commit.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace VeriviServer
