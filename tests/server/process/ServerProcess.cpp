/*
 * Runs the server as a child process and gives out its ports once it answers. The constructor
 * spawns the binary with its output on a pipe, reads two address lines, then asks over HTTP until
 * a reply comes. port_ is set last, so giving up after the spawn leaves the object not started
 * while pid_ still owns the child. A positive pid_ means there is a child to signal and reap; Stop
 * and Kill reap it and clear the ports, and the destructor calls them for whatever is left.
 */
#include "tests/server/process/ServerProcess.h"

#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

extern char** environ;

namespace VeriviTest {

namespace {

using Clock = std::chrono::steady_clock;

// The first line of the child's output, or empty when none came in time.
std::string ReadFirstLine(int fd, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    std::string line;
    while (Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLIN, 0};
        // The floor of 1 ms matters: a remainder that rounds to 0 would make poll spin, and a
        // negative one would make it wait without limit.
        if (poll(&p, 1, static_cast<int>(std::max<long long>(1, left.count()))) <= 0) continue;
        char c = 0;
        // One byte at a time, so nothing beyond the newline is consumed and a second call finds
        // the second line still in the pipe.
        const ssize_t got = read(fd, &c, 1);
        if (got <= 0) return {};
        if (c == '\n') return line;
        line.push_back(c);
    }
    return {};
}

}  // namespace

TempDir::TempDir() {
    std::random_device random;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                ("verivi-test-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        // False means the folder already exists; the loop then draws another number.
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ServerProcess::ServerProcess(const std::filesystem::path& dataDir,
                             const std::filesystem::path& assets,
                             const std::vector<std::string>& extraArgs) {
    std::vector<std::string> args = {VERIVI_SERVER_BINARY, "--host",   "127.0.0.1",
                                     "--port",             "0",        "--rooms-port",
                                     "0",                  "--data-dir", dataDir.string(),
                                     "--assets",           assets.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change after this loop.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, a child that dies early gives end of file at once
    // instead of a ten-second wait.
    close(out[1]);
    if (rc != 0) {
        pid_ = -1;
        close(out[0]);
        return;
    }
    const std::string line = ReadFirstLine(out[0], std::chrono::seconds(10));
    const std::string roomsLine = ReadFirstLine(out[0], std::chrono::seconds(10));
    close(out[0]);
    const auto roomsColon = roomsLine.rfind(':');
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the port follows the last colon.
    if (roomsLine.rfind("verivi-server rooms on udp://127.0.0.1:", 0) != 0 || roomsColon == std::string::npos) {
        return;
    }
    roomsPort_ = std::atoi(roomsLine.c_str() + roomsColon + 1);
    const auto colon = line.rfind(':');
    if (line.rfind("verivi-server listening on http://127.0.0.1:", 0) != 0 || colon == std::string::npos) {
        return;
    }
    const int port = std::atoi(line.c_str() + colon + 1);
    // Listening is not yet answering; ask until it does, within a bound. Any answer will do, and
    // the status file is left alone so that its cache starts empty for the test.
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(std::chrono::milliseconds(200));
    client.set_read_timeout(std::chrono::seconds(1));
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        if (auto res = client.Get("/"); res) {
            port_ = port;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

ServerProcess::~ServerProcess() {
    // After a failed Stop the child is already reaped and pid_ is -1, so Kill returns at once.
    if (pid_ > 0 && !Stop()) Kill();
}

bool ServerProcess::WaitForExit(int& status, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < deadline) {
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // A reaped id may be given to another process, so it must not be signalled again.
            pid_ = -1;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

bool ServerProcess::Stop() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGTERM);
    int status = 0;
    // SIGTERM stays pending while the child is paused, so Stop without Resume uses up the 5
    // seconds and ends in SIGKILL.
    if (!WaitForExit(status, 5000)) {
        Kill();
        return false;
    }
    port_ = 0;
    roomsPort_ = 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ServerProcess::Pause() {
    // The guard is needed because kill with -1 signals every process the user may signal.
    if (pid_ > 0) kill(pid_, SIGSTOP);
}

void ServerProcess::Resume() {
    if (pid_ > 0) kill(pid_, SIGCONT);
}

void ServerProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    port_ = 0;
    roomsPort_ = 0;
}

}  // namespace VeriviTest
