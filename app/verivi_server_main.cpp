// verivi-server: the game's online services on one HTTP port (status file, remote configuration,
// cloud accounts, the social-login stand-in), with its data in one SQLite file, and the realtime
// room service on a UDP port beside it.
#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "server/accounts/AccountService.h"
#include "server/accounts/AccountStore.h"
#include "server/common/HttpDate.h"
#include "server/common/JsonHttp.h"
#include "server/common/Limits.h"
#include "server/config/RemoteConfigService.h"
#include "server/config/RemoteConfigStore.h"
#include "server/rooms/RoomServer.h"
#include "server/social/SocialService.h"
#include "server/social/SocialStore.h"
#include "server/status/StatusCache.h"
#include "server/status/StatusService.h"
#include "server/storage/Database.h"

namespace {

constexpr const char* kUsage =
    "usage: verivi-server [--host ADDRESS] [--port N] [--rooms-port N] [--data-dir DIR]\n"
    "                     [--assets DIR] [--status-max-age SECONDS] [--rooms-fake-clock] [--help]\n"
    "  --host ADDRESS          address to listen on (default 127.0.0.1)\n"
    "  --port N                TCP port (default 7350; 0 picks a free one)\n"
    "  --rooms-port N          UDP port of the room service (default 7351; 0 picks a free one)\n"
    "  --data-dir DIR          folder of the SQLite file (default $XDG_DATA_HOME/verivi-server)\n"
    "  --assets DIR            folder holding remoteconfig/ (default: the build's assets)\n"
    "  --status-max-age SECONDS  how long the status file's cached copy is served (default 60)\n"
    "  --rooms-fake-clock      the rooms' time-to-live clock stands still until a client moves it\n"
    "                          (for tests)\n"
    "The first line on standard output names the HTTP address, the second the room service's.\n";

struct Options {
    std::string host = "127.0.0.1";
    int port = 7350;
    int roomsPort = 7351;
    bool roomsFakeClock = false;
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    long long statusMaxAge = 60;
    bool help = false;
};

std::optional<long long> ParseNumber(const std::string& text, long long low, long long high) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "verivi-server";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/verivi-server";
    }
    return "verivi-server-data";
}

// The build copies the assets to <build>/assets, beside <build>/app where this program is.
std::filesystem::path DefaultAssets() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return self.parent_path().parent_path() / "assets";
}

std::optional<Options> Parse(int argc, char** argv, std::string& error) {
    Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        if (flag == "--rooms-fake-clock") {
            options.roomsFakeClock = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = flag == "--host" || flag == "--port" || flag == "--rooms-port" || flag == "--data-dir" ||
                            flag == "--assets" || flag == "--status-max-age"
                        ? flag + " needs a value"
                        : "unknown option " + flag;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (flag == "--host") {
            options.host = value;
        } else if (flag == "--port" || flag == "--rooms-port") {
            const auto port = ParseNumber(value, 0, 65535);
            if (!port) {
                error = flag + " must be 0 to 65535";
                return std::nullopt;
            }
            (flag == "--port" ? options.port : options.roomsPort) = static_cast<int>(*port);
        } else if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--assets") {
            options.assets = value;
        } else if (flag == "--status-max-age") {
            const auto age = ParseNumber(value, 0, 86400);
            if (!age) {
                error = "--status-max-age must be 0 to 86400";
                return std::nullopt;
            }
            options.statusMaxAge = *age;
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (options.assets.empty()) options.assets = DefaultAssets();
    return options;
}

bool IsWildcard(const std::string& host) { return host == "0.0.0.0" || host == "::"; }

std::string HostInUrl(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

int Run(const Options& options) {
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "verivi-server: cannot create %s: %s\n", options.dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    VeriviServer::Database db((options.dataDir / "verivi-server.sqlite").string());
    VeriviServer::SocialStore social(db);
    VeriviServer::AccountStore accounts(db);
    VeriviServer::RemoteConfigStore remoteConfig(options.assets / "remoteconfig");
    VeriviServer::StatusCache status(options.statusMaxAge, [] { return std::time(nullptr); });

    httplib::Server server;
    server.set_payload_max_length(VeriviServer::Limits::kMaxRequestBytes);
    server.set_read_timeout(10, 0);
    server.set_write_timeout(10, 0);
    // An origin server with a clock sends Date on every answer (RFC 7231 7.1.1.2); the status
    // file sets its own, from the cached copy.
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.has_header("Date")) res.set_header("Date", VeriviServer::FormatHttpDate(std::time(nullptr)));
    });
    server.set_exception_handler([](const httplib::Request& req, httplib::Response& res,
                                    std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "verivi-server: %s %s failed: %s\n", req.method.c_str(),
                         req.path.c_str(), e.what());
        } catch (...) {
            std::fprintf(stderr, "verivi-server: %s %s failed\n", req.method.c_str(), req.path.c_str());
        }
        VeriviServer::SendError(res, 500, "InternalError", "the server could not complete the request");
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) {
            VeriviServer::SendError(res, res.status, "RequestRefused",
                                    res.status == 413 ? "request too large" : "request refused");
        }
    });

    int port = options.port;
    if (port == 0) {
        port = server.bind_to_any_port(options.host);
        if (port <= 0) {
            std::fprintf(stderr, "verivi-server: cannot listen on %s\n", options.host.c_str());
            return 1;
        }
    } else if (!server.bind_to_port(options.host, port)) {
        std::fprintf(stderr, "verivi-server: cannot listen on %s:%d\n", options.host.c_str(), port);
        return 1;
    }
    const std::string base = "http://" + HostInUrl(options.host) + ":" + std::to_string(port);

    VeriviServer::RoomServer::Options roomOptions;
    roomOptions.host = options.host;
    roomOptions.port = options.roomsPort;
    roomOptions.fakeClock = options.roomsFakeClock;
    VeriviServer::RoomServer rooms(roomOptions);

    VeriviServer::StatusService::Register(server, status);
    VeriviServer::RemoteConfigService::Register(server, remoteConfig);
    VeriviServer::AccountService::Register(server, accounts, social);
    VeriviServer::SocialService::Register(server, social, IsWildcard(options.host) ? "" : base);

    // Termination is taken by one thread through sigwait, so the server stops between requests
    // and the database closes cleanly; every other thread inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::atomic<bool> stopRooms{false};
    std::thread stopper([&server, &stopRooms, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        stopRooms = true;
        server.stop();
    });
    std::thread roomsThread([&rooms, &stopRooms] { rooms.Run(stopRooms); });

    std::printf("verivi-server listening on %s\n", base.c_str());
    std::printf("verivi-server rooms on udp://%s:%d\n", HostInUrl(options.host).c_str(), rooms.Port());
    std::fflush(stdout);
    const bool ok = server.listen_after_bind();
    stopRooms = true;
    roomsThread.join();
    // Wakes the stopper when the server ended on its own.
    if (stopper.joinable()) {
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "verivi-server: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    signal(SIGPIPE, SIG_IGN);
    try {
        return Run(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "verivi-server: %s\n", e.what());
        return 1;
    }
}
