#pragma once

#include <optional>
#include <string>

#include "server/storage/Database.h"

namespace VeriviServer {

// The social network of the stand-in: users known by the name they typed, each with a numeric
// id in the network's own id syntax, and the access tokens handed out at log-in.
class SocialStore {
public:
    struct User {
        std::string id;
        std::string name;
    };
    struct LogIn {
        User user;
        std::string accessToken;  // returned once, stored only as its hash
    };

    explicit SocialStore(Database& db);

    // The same name always reaches the same user; a new name makes a new one.
    LogIn LogInByName(const std::string& name);
    std::optional<User> UserForToken(const std::string& accessToken);
    std::optional<User> UserById(const std::string& id);

    // A name the stand-in accepts: 1 to 64 bytes after trimming, no control characters.
    static std::optional<std::string> CleanName(const std::string& typed);
    // Digits only, as the network's ids are, so an id can sit in a URL path as it stands.
    static bool IsUserId(const std::string& id);

private:
    std::string NewUserId();

    Database& db_;
};

}  // namespace VeriviServer
