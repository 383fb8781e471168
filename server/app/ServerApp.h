#pragma once

#include <filesystem>
#include <string>

#include "server/accounts/AccountStore.h"
#include "server/common/RateLimit.h"
#include "server/config/RemoteConfigStore.h"
#include "server/http/HttpServer.h"
#include "server/social/SocialStore.h"
#include "server/status/StatusCache.h"
#include "server/storage/Database.h"

namespace VeriviServer {

// verivi-server as one object: the SQLite file and the stores on it, the remote-configuration
// folder, the status file's cache and the HTTP side with every service's routes.
class ServerApp {
public:
    struct Options {
        std::filesystem::path dataDir;  // holds verivi-server.sqlite; made when missing
        std::filesystem::path assets;   // holds remoteconfig/
        long long statusMaxAge = 60;
    };

    // Log-ins (each opens a session, a first one makes an account) per client address: a burst
    // of this many, then this many a minute.
    static constexpr double kLoginBurst = 30;
    static constexpr double kLoginsPerMinute = 30;

    // Throws when the data folder or the database cannot be opened.
    explicit ServerApp(const Options& options, HttpServer::Settings http = {});

    // Listens on host:port (0: a free port) with every route in place. The port, or -1.
    int Listen(const std::string& host, int port);
    // The routes alone, for a server that is not listening; picture URLs start with publicBase
    // ("http://host:port"), or with the request's own Host when it is empty.
    void AddRoutes(const std::string& publicBase);

    HttpServer& Http() { return http_; }

    // "http://host:port", the host bracketed when it is an IPv6 address.
    static std::string Url(const std::string& host, int port);

private:
    Database db_;
    SocialStore social_;
    AccountStore accounts_;
    RemoteConfigStore remoteConfig_;
    StatusCache status_;
    RateLimit logins_;
    HttpServer http_;
};

}  // namespace VeriviServer
