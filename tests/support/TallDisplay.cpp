/*
 * Starts Xvfb as a child process, learns its display number through a pipe and points DISPLAY at
 * it. The destructor stops the child and puts the variable back, so objects that overlap must end
 * in reverse order.
 */
#include "tests/support/TallDisplay.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace Testing {

namespace {

constexpr int kStartMs = 10000;

}  // namespace

TallDisplay::TallDisplay() {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "no pipe for the X server's display number";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1200x2000x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, a server that exits early gives end of file
    // instead of a full wait.
    close(fds[1]);
    if (spawned != 0) {
        pid_ = -1;
        close(fds[0]);
        error_ = "Xvfb could not be started";
        return;
    }
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The number arrives byte by byte up to a newline, so "9" followed by a newline becomes ":9".
    // The time limit applies to each wait, not to the whole loop.
    while (poll(&p, 1, kStartMs) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        error_ = "Xvfb gave no display number";
        return;
    }
    if (const char* old = std::getenv("DISPLAY")) {
        previous_ = old;
        hadPrevious_ = true;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

TallDisplay::~TallDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Waiting reaps the child, so no zombie remains.
    waitpid(pid_, &status, 0);
    if (hadPrevious_) setenv("DISPLAY", previous_.c_str(), 1);
    else unsetenv("DISPLAY");
}

}  // namespace Testing
