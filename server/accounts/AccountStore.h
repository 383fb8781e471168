#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "server/storage/Database.h"

namespace VeriviServer {

// Accounts of the cloud account service, their sessions and their user data.
// An account is entered either with a custom id (the phone's id: a guest) or as a user of the
// social stand-in. The custom id works as a credential, so only its hash is kept, like the
// session tokens'. A session ends after kSessionDays without use; each use renews it.
class AccountStore {
public:
    static constexpr std::int64_t kSessionDays = 30;
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;

    enum class Kind : std::int64_t { Guest = 1, Social = 2 };

    struct Account {
        std::string id;
        Kind kind = Kind::Guest;
        std::int64_t createdAt = 0;
        std::string socialId;  // empty for a guest
    };

    struct LogIn {
        Account account;
        bool newlyCreated = false;
        std::string sessionToken;  // returned once, stored only as its hash
    };

    enum class WriteResult { Ok, TooManyKeys };
    enum class DeleteResult { Deleted, NotAGuest };

    explicit AccountStore(Database& db, Clock now = [] { return static_cast<std::int64_t>(std::time(nullptr)); });

    // Nothing when the account is missing and create is false.
    std::optional<LogIn> LogInWithCustomId(const std::string& customId, bool create);
    std::optional<LogIn> LogInWithSocialId(const std::string& socialUserId, bool create);

    std::optional<Account> AccountForSession(const std::string& sessionToken);
    std::map<std::string, std::string> ReadData(const std::string& accountId);
    WriteResult WriteData(const std::string& accountId,
                          const std::map<std::string, std::string>& values);
    // Removes a guest account with its sessions and data; a social account is kept.
    DeleteResult DeleteGuest(const std::string& accountId);

private:
    std::optional<LogIn> LogInWith(const char* findSql, const std::string& key, Kind kind,
                                   bool create);
    std::string NewAccountId();
    std::string NewSession(const std::string& accountId);

    Database& db_;
    Clock now_;
};

}  // namespace VeriviServer
