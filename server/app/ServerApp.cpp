/*
 * Wires the stores, the status cache and the log-in limit to one HTTP server. Construction opens
 * the data, Listen binds the port and then adds the routes, and AddRoutes can be called alone when
 * no port is needed. The handlers work on references to this object's members, so it must outlive
 * any serving.
 */
#include "server/app/ServerApp.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <system_error>

#include "server/accounts/AccountService.h"
#include "server/common/HttpDate.h"
#include "server/common/JsonHttp.h"
#include "server/common/Limits.h"
#include "server/config/RemoteConfigService.h"
#include "server/social/SocialService.h"
#include "server/status/StatusService.h"

namespace VeriviServer {

namespace {

// Runs while db_ is being initialised, so the folder exists before SQLite opens a file in it. A
// folder that is already there is no error.
std::string DatabasePath(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) throw std::runtime_error("cannot create " + dataDir.string() + ": " + ec.message());
    return (dataDir / "verivi-server.sqlite").string();
}

bool IsWildcard(const std::string& host) { return host == "0.0.0.0" || host == "::"; }

}  // namespace

// Members are built in the order the header declares them: db_ before the stores that use it,
// http_ last. Destruction runs the other way, so the server and its handlers go before what they
// refer to.
ServerApp::ServerApp(const Options& options, HttpServer::Settings http)
    : db_(DatabasePath(options.dataDir)),
      social_(db_),
      accounts_(db_),
      remoteConfig_(options.assets / "remoteconfig"),
      status_(options.statusMaxAge, [] { return std::time(nullptr); }),
      logins_(kLoginBurst, kLoginsPerMinute),
      http_(std::move(http)) {}

// Binding comes first because port 0 is only settled then, and the public base needs the real
// port. A wildcard host is no address a client could open, so it gives an empty base.
int ServerApp::Listen(const std::string& host, int port) {
    const int bound = http_.Bind(host, port);
    if (bound <= 0) return -1;
    AddRoutes(IsWildcard(host) ? "" : Url(host, bound));
    return bound;
}

std::string ServerApp::Url(const std::string& host, int port) {
    const bool v6 = host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

void ServerApp::AddRoutes(const std::string& publicBase) {
    // The front already refused longer bodies; the library's own bound stays as a second line.
    http_.set_payload_max_length(Limits::kMaxRequestBytes);
    // An origin server with a clock sends Date on every answer (RFC 9110 6.6.1); the status file
    // sets its own, from the cached copy.
    http_.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.has_header("Date")) res.set_header("Date", FormatHttpDate(std::time(nullptr)));
    });
    // The exception's text goes to stderr only; the client gets a fixed message.
    http_.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "verivi-server: %s %s failed: %s\n", req.method.c_str(), req.path.c_str(), e.what());
        } catch (...) {
            std::fprintf(stderr, "verivi-server: %s %s failed\n", req.method.c_str(), req.path.c_str());
        }
        SendError(res, 500, "InternalError", "the server could not complete the request");
    });
    http_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // A body already present is a service's own error answer and must stay. Only bare refusals
        // from the library, such as a path without a route, are filled in here.
        if (res.body.empty()) {
            SendError(res, res.status, "RequestRefused", res.status == 413 ? "request too large" : "request refused");
        }
    });
    StatusService::Register(http_, status_);
    RemoteConfigService::Register(http_, remoteConfig_);
    // The same limit goes to both services, so their log-ins draw on one bucket per address.
    AccountService::Register(http_, accounts_, social_, logins_);
    SocialService::Register(http_, social_, publicBase, logins_);
}

}  // namespace VeriviServer
