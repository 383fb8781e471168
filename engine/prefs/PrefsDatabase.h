#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefValue.h"

namespace Engine {

// The settings table in one SQLite file in WAL mode, with its statements prepared once. Used by
// one thread at a time: opened and read on the main thread, then written by the store's writer.
class PrefsDatabase {
public:
    // Null when the file cannot be opened or set up as a settings database; the reason is in
    // `error`.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, std::string& error);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Every stored value. A row of an unknown type or a value SQLite cannot read is left out.
    bool LoadAll(PrefMap& out, std::string& error);
    // The batch in one transaction: all of it is on disk when this returns true, none of it
    // when it returns false.
    bool Commit(const PrefsBatch& batch, std::string& error);
    // Copies the log into the database file and empties it.
    bool Checkpoint(std::string& error);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    explicit PrefsDatabase(sqlite3* db) : db_(db) {}
    bool SetUp();
    Statement Prepare(const char* sql);
    bool Run(sqlite3_stmt* s);
    bool Store(const std::string& key, const PrefValue& value);
    bool Fail(std::string& error, std::string_view what);

    sqlite3* db_;
    Statement selectAll_, upsert_, delete_, deleteAll_, begin_, commit_, rollback_, checkpoint_;
};

}  // namespace Engine
