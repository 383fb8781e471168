// verivi-server: the game's online services on one HTTP port (status file, remote configuration,
// cloud accounts, the social-login stand-in), with its data in one SQLite file, and the realtime
// room service on a UDP port beside it.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <ctime>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "server/app/ServerApp.h"
#include "server/rooms/RoomServer.h"

namespace {

// The defaults named here are repeated by hand from Options and DefaultDataDir, and the ranges are
// enforced in Parse, so a change there has to be made here too.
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

// Holds the command line's values. An empty dataDir or assets means "not given", and Parse
// replaces it with a computed default before handing the options out.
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

// Accepts text only if all of it is one decimal number within low to high, both included. Empty
// text, "80x", " 80" and "+80" are refused, and so is a number too large for long long, which
// from_chars reports through ec. For a port, "65535" passes and "65536" gives nullopt.
std::optional<long long> ParseNumber(const std::string& text, long long low, long long high) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Tries XDG_DATA_HOME, then HOME, and counts a variable set to an empty string as unset. With
// neither, the result is relative, so the data folder then depends on the directory the server is
// started from.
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
    // The error_code overload reports a failed lookup instead of throwing, so the relative folder
    // below can take over.
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    // The first parent drops the program's name and the second its folder:
    // /x/build/app/verivi-server gives /x/build/assets.
    return self.parent_path().parent_path() / "assets";
}

// Returns nullopt with error filled at the first bad argument. Help does not end the loop, so a
// mistake after --help is still reported as an error. When an option is repeated, the last value
// counts.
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
        // Flags that take no value must be handled above this test, or they would be refused as
        // the last argument. What remains needs a following argument, and the message tells a
        // known option without its value from an unknown one.
        if (i + 1 >= args.size()) {
            error = flag == "--host" || flag == "--port" || flag == "--rooms-port" || flag == "--data-dir" ||
                            flag == "--assets" || flag == "--status-max-age"
                        ? flag + " needs a value"
                        : "unknown option " + flag;
            return std::nullopt;
        }
        // Moves past the value so that the loop does not read it as a flag. The next argument is
        // taken whatever it looks like, so "--host --help" sets the host to "--help".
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
    // Done after the loop, so a path given as an empty string gets the default too.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
    if (options.assets.empty()) options.assets = DefaultAssets();
    return options;
}

int Run(const Options& options) {
    VeriviServer::ServerApp server({options.dataDir, options.assets, options.statusMaxAge});
    // Returns the port really in use, which differs from the requested one when that is 0. A
    // failure leaves here before either thread below exists, so there is nothing to join.
    const int port = server.Listen(options.host, options.port);
    if (port <= 0) {
        std::fprintf(stderr, "verivi-server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }

    // Termination is taken by one thread through sigwait, so the server stops between requests
    // and the database closes cleanly; every other thread inherits the blocked mask.
    sigset_t stopSignals;
    // The mask has to be set before the two threads below start, because a thread copies its
    // creator's mask at creation. In a thread that left SIGTERM unblocked, the default action
    // would end the whole process instead of waking sigwait.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    VeriviServer::RoomServer::Options roomOptions;
    roomOptions.host = options.host;
    roomOptions.port = options.roomsPort;
    roomOptions.fakeClock = options.roomsFakeClock;
    VeriviServer::RoomServer rooms(roomOptions);
    // Shared by reference with both threads, so it must outlive them; both are joined before Run
    // returns.
    std::atomic<bool> stopRooms{false};
    std::thread stopper([&server, &stopRooms, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        stopRooms = true;
        server.Http().Stop();
    });
    std::thread roomsThread([&rooms, &stopRooms] { rooms.Run(stopRooms); });

    const std::string host = options.host.find(':') != std::string::npos ? "[" + options.host + "]" : options.host;
    std::printf("verivi-server listening on %s\n", VeriviServer::ServerApp::Url(options.host, port).c_str());
    std::printf("verivi-server rooms on udp://%s:%d\n", host.c_str(), rooms.Port());
    // Standard output is buffered in full when it is a pipe, so without the flush a program
    // waiting for these two lines would not see them while the server runs.
    std::fflush(stdout);
    const bool ok = server.Http().Serve();
    // Already set if a signal ended the server. If Serve returned by itself, the room thread has
    // not been told yet and the join would wait on it.
    stopRooms = true;
    roomsThread.join();
    // Wakes the stopper when the server ended on its own.
    if (stopper.joinable()) {
        // SIGTERM is blocked in the stopper, so it is not killed: the signal stays pending for
        // that thread until its sigwait takes it.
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
    // By default, writing to a connection the client has closed raises SIGPIPE and ends the
    // process; ignored, the write fails with EPIPE instead.
    signal(SIGPIPE, SIG_IGN);
    try {
        return Run(*options);
    } catch (const std::exception& e) {
        // A failure while starting or serving gives exit code 1, which keeps it apart from the 2
        // of a bad command line.
        std::fprintf(stderr, "verivi-server: %s\n", e.what());
        return 1;
    }
}
