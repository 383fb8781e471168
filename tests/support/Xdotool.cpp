/*
 * Launches xdotool as a child process and keeps the app's frames running until it exits, polling
 * without blocking so that the window can react meanwhile.
 */
#include "tests/support/Xdotool.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace Testing {

pid_t Xdotool::Start(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("xdotool"));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

int Xdotool::RunWhile(TestApp& app, pid_t pid) {
    int status = -1;
    // At most 1200 frames run, each with a 5 ms pause; if xdotool is still working then, status
    // stays -1 and so does the result.
    for (int frame = 0; frame < 1200; ++frame) {
        app.Step(1, 1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
    }
    app.Step(10, 1.0 / 60.0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Testing
