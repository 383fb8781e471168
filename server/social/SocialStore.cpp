/*
 * Keeps users and their access tokens in two database tables. A login finds or creates the user
 * for a cleaned name and adds a new token, which later leads back to that user. Public methods
 * that touch the database take its lock first, so one login's lookup and inserts are not
 * interleaved with another caller's that holds the same lock.
 */
#include "server/social/SocialStore.h"

#include <ctime>

#include "server/common/Limits.h"
#include "server/common/Tokens.h"

namespace VeriviServer {

SocialStore::SocialStore(Database& db) : db_(db) {
    auto lock = db_.Lock();
    db_.Exec(
        "CREATE TABLE IF NOT EXISTS social_users ("
        " id TEXT PRIMARY KEY,"
        " name TEXT NOT NULL UNIQUE,"
        " created_at INTEGER NOT NULL)");
    db_.Exec(
        "CREATE TABLE IF NOT EXISTS social_tokens ("
        " token_hash TEXT PRIMARY KEY,"
        " user_id TEXT NOT NULL REFERENCES social_users(id) ON DELETE CASCADE,"
        " created_at INTEGER NOT NULL)");
}

// Trims spaces and tabs at both ends, so "  Ann" becomes "Ann"; a blank name gives nothing. The
// limit counts bytes, not characters.
std::optional<std::string> SocialStore::CleanName(const std::string& typed) {
    const auto first = typed.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = typed.find_last_not_of(" \t");
    std::string name = typed.substr(first, last - first + 1);
    if (name.size() > Limits::kMaxSocialNameBytes) return std::nullopt;
    // The bytes must be read as unsigned: where char is signed, the bytes of UTF-8 letters would
    // be negative and be refused as control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    }
    return name;
}

bool SocialStore::IsUserId(const std::string& id) {
    if (id.empty() || id.size() > 20) return false;
    for (char c : id) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string SocialStore::NewUserId() {
    // Sixteen digits from a fresh token: the hex digits are reduced to decimal one by one, which
    // keeps the id unpredictable without a second source of randomness.
    const std::string token = Tokens::NewToken();
    // The leading 1 means an id never starts with zero; the other 15 digits each use one token
    // character, which must be a lower-case hex digit. For example 'c' is 12 and becomes '2'.
    std::string id = "1";
    for (std::size_t i = 0; id.size() < 16; ++i) {
        const char c = token[i];
        const int value = c <= '9' ? c - '0' : c - 'a' + 10;
        id.push_back(static_cast<char>('0' + value % 10));
    }
    return id;
}

// The name must already have passed CleanName, as it is stored and compared as given. A known name
// gets its existing user and one more token; earlier tokens stay in place.
SocialStore::LogIn SocialStore::LogInByName(const std::string& name) {
    auto lock = db_.Lock();
    Transaction tx(db_);
    LogIn result;
    result.user.name = name;
    {
        Statement find(db_, "SELECT id FROM social_users WHERE name = ?1");
        find.Bind(1, name);
        if (find.Step()) result.user.id = find.ColumnText(0);
    }
    // Skipped when the name was found. An id already in use sends the loop round for another draw,
    // and result.user.id is set only once the row is inserted.
    while (result.user.id.empty()) {
        const std::string id = NewUserId();
        Statement taken(db_, "SELECT 1 FROM social_users WHERE id = ?1");
        taken.Bind(1, id);
        if (taken.Step()) continue;
        Statement insert(db_, "INSERT INTO social_users (id, name, created_at) VALUES (?1, ?2, ?3)");
        insert.Bind(1, id).Bind(2, name).Bind(3, static_cast<std::int64_t>(std::time(nullptr)));
        insert.Run();
        result.user.id = id;
    }
    result.accessToken = Tokens::NewToken();
    Statement token(db_,
                    "INSERT INTO social_tokens (token_hash, user_id, created_at) VALUES (?1, ?2, ?3)");
    // Only the hash is stored, so the plain token exists solely in the returned result and cannot
    // be read back from the table. UserForToken must hash in the same way to find the row.
    token.Bind(1, Tokens::Sha256Hex(result.accessToken))
        .Bind(2, result.user.id)
        .Bind(3, static_cast<std::int64_t>(std::time(nullptr)));
    token.Run();
    // The new user and the first token are committed together.
    tx.Commit();
    return result;
}

std::optional<SocialStore::User> SocialStore::UserForToken(const std::string& accessToken) {
    // Text that does not look like a token is turned away before the lock is taken or a query run.
    if (!Tokens::LooksLikeToken(accessToken)) return std::nullopt;
    auto lock = db_.Lock();
    Statement find(db_,
                   "SELECT u.id, u.name FROM social_tokens t JOIN social_users u ON u.id = t.user_id"
                   " WHERE t.token_hash = ?1");
    find.Bind(1, Tokens::Sha256Hex(accessToken));
    if (!find.Step()) return std::nullopt;
    return User{find.ColumnText(0), find.ColumnText(1)};
}

std::optional<SocialStore::User> SocialStore::UserById(const std::string& id) {
    // A malformed id gets the same empty result as an unknown one, without a query.
    if (!IsUserId(id)) return std::nullopt;
    auto lock = db_.Lock();
    Statement find(db_, "SELECT id, name FROM social_users WHERE id = ?1");
    find.Bind(1, id);
    if (!find.Step()) return std::nullopt;
    return User{find.ColumnText(0), find.ColumnText(1)};
}

}  // namespace VeriviServer
