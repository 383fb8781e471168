/*
 * Keeps accounts, their sessions and their key-value data in SQLite. Both log-in calls go through
 * one lookup-or-create path that ends by opening a session; the token handed out there is what
 * later leads back to the account. Public methods and the constructor take the database lock
 * themselves, while the private helpers run under the lock their caller already holds. Log-ins and
 * data writes are transactions, so leaving early without a commit keeps none of their changes.
 */
#include "server/accounts/AccountStore.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "server/common/Limits.h"
#include "server/common/Tokens.h"

namespace VeriviServer {

namespace {

// 30 * 24 * 60 * 60 = 2,592,000 seconds. Both the sweep in NewSession and the check in
// AccountForSession keep a session that is exactly this old and end it one second later.
constexpr std::int64_t kSessionSeconds = AccountStore::kSessionDays * 24 * 60 * 60;
// A session's last use is written at most this often: a read must not cost a write each time, and
// an hour is nothing against thirty days.
constexpr std::int64_t kRenewSeconds = 60 * 60;

}  // namespace

AccountStore::AccountStore(Database& db, Clock now) : db_(db), now_(std::move(now)) {
    auto lock = db_.Lock();
    db_.Exec(
        "CREATE TABLE IF NOT EXISTS accounts ("
        " id TEXT PRIMARY KEY,"
        " kind INTEGER NOT NULL,"
        " custom_id_hash TEXT UNIQUE,"
        " social_id TEXT UNIQUE,"
        " created_at INTEGER NOT NULL)");
    db_.Exec(
        "CREATE TABLE IF NOT EXISTS sessions ("
        " token_hash TEXT PRIMARY KEY,"
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
        " created_at INTEGER NOT NULL,"
        " last_used_at INTEGER NOT NULL)");
    db_.Exec(
        "CREATE TABLE IF NOT EXISTS user_data ("
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
        " key TEXT NOT NULL,"
        " value TEXT NOT NULL,"
        " updated_at INTEGER NOT NULL,"
        " PRIMARY KEY (account_id, key))");
    // A file from before sessions expired: each session counts as used when it was made.
    bool hasLastUse = false;
    {
        // Looks for the column itself, because CREATE TABLE IF NOT EXISTS leaves an existing
        // sessions table as it is. The inner scope ends this statement before the table is
        // altered.
        Statement columns(db_, "SELECT 1 FROM pragma_table_info('sessions') WHERE name = 'last_used_at'");
        hasLastUse = columns.Step();
    }
    if (!hasLastUse) {
        // The column and its values must arrive together. If only the ALTER were kept, the next
        // start would find the column, skip this block and leave every old session at 0, which
        // counts as long expired. SQLite also demands a non-null default when it adds a NOT NULL
        // column.
        Transaction tx(db_);
        db_.Exec("ALTER TABLE sessions ADD COLUMN last_used_at INTEGER NOT NULL DEFAULT 0");
        db_.Exec("UPDATE sessions SET last_used_at = created_at");
        tx.Commit();
    }
    db_.Exec("CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions(account_id)");
    // Has to come after the upgrade above, since an older table has no last_used_at to index. It
    // serves the sweep in NewSession, which selects by that column.
    db_.Exec("CREATE INDEX IF NOT EXISTS sessions_by_use ON sessions(last_used_at)");
}

std::string AccountStore::NewAccountId() {
    // Sixteen upper-case hex digits, the look of the ids the game logs.
    std::string id = Tokens::NewToken().substr(0, 16);
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

// Runs inside LogInWith's lock and transaction, so a new account and its first session are stored
// together or not at all. Only the hash reaches the table; the return value is the one place the
// token itself appears.
std::string AccountStore::NewSession(const std::string& accountId) {
    std::string token = Tokens::NewToken();
    const std::int64_t now = now_();
    // Sessions that ran out are no use to anyone; they go as new ones come.
    Statement expired(db_, "DELETE FROM sessions WHERE last_used_at < ?1");
    expired.Bind(1, now - kSessionSeconds);
    expired.Run();
    // ?3 is used twice, so a new session starts with its last use equal to its creation time.
    Statement insert(db_,
                     "INSERT INTO sessions (token_hash, account_id, created_at, last_used_at)"
                     " VALUES (?1, ?2, ?3, ?3)");
    insert.Bind(1, Tokens::Sha256Hex(token)).Bind(2, accountId).Bind(3, now);
    insert.Run();
    return token;
}

// findSql must take the key as ?1 and return id, kind, created_at and social id in that order,
// with the social id never null. For a guest the key is already the hash of the custom id; for a
// social account it is the plain user id. The lookup and the insert share one lock and
// transaction, so two first log-ins through this store with the same key cannot both create an
// account.
std::optional<AccountStore::LogIn> AccountStore::LogInWith(const char* findSql,
                                                           const std::string& key, Kind kind,
                                                           bool create) {
    auto lock = db_.Lock();
    Transaction tx(db_);
    LogIn login;
    {
        Statement find(db_, findSql);
        find.Bind(1, key);
        if (find.Step()) {
            login.account.id = find.ColumnText(0);
            login.account.kind = static_cast<Kind>(find.ColumnInt(1));
            login.account.createdAt = find.ColumnInt(2);
            login.account.socialId = find.ColumnText(3);
        }
    }
    // An empty id means that no row was found. For a found account the kind comes from its row,
    // and the kind argument matters only when creating.
    if (login.account.id.empty()) {
        if (!create) return std::nullopt;
        login.account.kind = kind;
        login.account.createdAt = now_();
        if (kind == Kind::Social) login.account.socialId = key;
        // The id is cut down to 64 bits, so a clash is unlikely but possible; it is tried again
        // here rather than left to fail on the primary key.
        for (;;) {
            login.account.id = NewAccountId();
            Statement taken(db_, "SELECT 1 FROM accounts WHERE id = ?1");
            taken.Bind(1, login.account.id);
            if (!taken.Step()) break;
        }
        Statement insert(db_,
                         "INSERT INTO accounts (id, kind, custom_id_hash, social_id, created_at)"
                         " VALUES (?1, ?2, ?3, ?4, ?5)");
        insert.Bind(1, login.account.id).Bind(2, static_cast<std::int64_t>(kind));
        // The column left unbound is stored as NULL. SQLite lets a UNIQUE column hold many NULLs,
        // so guests do not collide on social_id, nor social accounts on custom_id_hash.
        if (kind == Kind::Guest) {
            insert.Bind(3, key);
        } else {
            insert.Bind(4, key);
        }
        insert.Bind(5, login.account.createdAt);
        insert.Run();
        login.newlyCreated = true;
    }
    login.sessionToken = NewSession(login.account.id);
    tx.Commit();
    return login;
}

std::optional<AccountStore::LogIn> AccountStore::LogInWithCustomId(const std::string& customId,
                                                                   bool create) {
    return LogInWith(
        "SELECT id, kind, created_at, coalesce(social_id, '') FROM accounts"
        " WHERE custom_id_hash = ?1",
        Tokens::Sha256Hex(customId), Kind::Guest, create);
}

std::optional<AccountStore::LogIn> AccountStore::LogInWithSocialId(const std::string& socialUserId,
                                                                   bool create) {
    return LogInWith(
        "SELECT id, kind, created_at, coalesce(social_id, '') FROM accounts WHERE social_id = ?1",
        socialUserId, Kind::Social, create);
}

// Turns a token back into its account, or nothing when it is malformed, unknown or expired. The
// shape check and the hashing come before the lock, so malformed tokens never touch the database.
std::optional<AccountStore::Account> AccountStore::AccountForSession(
    const std::string& sessionToken) {
    if (!Tokens::LooksLikeToken(sessionToken)) return std::nullopt;
    const std::string hash = Tokens::Sha256Hex(sessionToken);
    const std::int64_t now = now_();
    auto lock = db_.Lock();
    Account account;
    std::int64_t lastUse = 0;
    {
        Statement find(db_,
                       "SELECT a.id, a.kind, a.created_at, coalesce(a.social_id, ''), s.last_used_at"
                       " FROM sessions s JOIN accounts a ON a.id = s.account_id WHERE s.token_hash = ?1");
        find.Bind(1, hash);
        if (!find.Step()) return std::nullopt;
        account = {find.ColumnText(0), static_cast<Kind>(find.ColumnInt(1)), find.ColumnInt(2), find.ColumnText(3)};
        lastUse = find.ColumnInt(4);
    }
    if (now - lastUse > kSessionSeconds) {
        Statement end(db_, "DELETE FROM sessions WHERE token_hash = ?1");
        end.Bind(1, hash);
        end.Run();
        return std::nullopt;
    }
    // Uses within the hour go unrecorded, so a session may end up to an hour early by its true
    // last use. With last_used_at at 0, a use at 3599 writes nothing, and the session still runs
    // out after 2,592,000; a use at 3600 moves the start forward.
    if (now - lastUse >= kRenewSeconds) {
        Statement renew(db_, "UPDATE sessions SET last_used_at = ?2 WHERE token_hash = ?1");
        renew.Bind(1, hash).Bind(2, now);
        renew.Run();
    }
    return account;
}

// An account without data, or an unknown id, gives an empty map.
std::map<std::string, std::string> AccountStore::ReadData(const std::string& accountId) {
    auto lock = db_.Lock();
    Statement read(db_, "SELECT key, value FROM user_data WHERE account_id = ?1");
    read.Bind(1, accountId);
    std::map<std::string, std::string> data;
    while (read.Step()) data.emplace(read.ColumnText(0), read.ColumnText(1));
    return data;
}

// Stores all the values or none. Keys not named in the map keep their old values; nothing is
// removed here.
AccountStore::WriteResult AccountStore::WriteData(const std::string& accountId,
                                                  const std::map<std::string, std::string>& values) {
    auto lock = db_.Lock();
    Transaction tx(db_);
    for (const auto& [key, value] : values) {
        Statement upsert(db_,
                         "INSERT INTO user_data (account_id, key, value, updated_at)"
                         " VALUES (?1, ?2, ?3, ?4)"
                         " ON CONFLICT (account_id, key) DO UPDATE SET"
                         " value = excluded.value, updated_at = excluded.updated_at");
        upsert.Bind(1, accountId).Bind(2, key).Bind(3, value).Bind(4, now_());
        upsert.Run();
    }
    // Counted after the upserts, so that overwriting a key is not mistaken for adding one. With 64
    // keys stored, changing one still counts 64 and passes, while one new key makes 65 and undoes
    // the whole call.
    Statement count(db_, "SELECT count(*) FROM user_data WHERE account_id = ?1");
    count.Bind(1, accountId);
    count.Step();
    if (static_cast<std::size_t>(count.ColumnInt(0)) > Limits::kMaxKeysPerAccount) {
        return WriteResult::TooManyKeys;  // the transaction rolls back
    }
    tx.Commit();
    return WriteResult::Ok;
}

AccountStore::DeleteResult AccountStore::DeleteGuest(const std::string& accountId) {
    auto lock = db_.Lock();
    // The kind is part of the condition, so a social account matches no row. Sessions and user
    // data follow through ON DELETE CASCADE, which SQLite honours only while foreign keys are
    // enabled on the connection.
    Statement remove(db_, "DELETE FROM accounts WHERE id = ?1 AND kind = ?2");
    remove.Bind(1, accountId).Bind(2, static_cast<std::int64_t>(Kind::Guest));
    remove.Run();
    // The id is the primary key, so at most one account matches. NotAGuest is also the answer for
    // an id that does not exist.
    return db_.Changes() == 1 ? DeleteResult::Deleted : DeleteResult::NotAGuest;
}

}  // namespace VeriviServer
