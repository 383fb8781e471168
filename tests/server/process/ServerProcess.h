#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace VeriviTest {

// A fresh folder under the system's temp folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The real verivi-server binary as a child process on free loopback ports. The ports are the ones
// the server names on its first two lines of output (it is started with --port 0 and
// --rooms-port 0, so parallel tests never race for a port). The child is always gone when the
// object is.
class ServerProcess {
public:
    // Starts the server and waits (boundedly) until it answers; Started() tells whether it did.
    explicit ServerProcess(const std::filesystem::path& dataDir,
                           const std::filesystem::path& assets = VERIVI_SOURCE_ASSETS,
                           const std::vector<std::string>& extraArgs = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool Started() const { return port_ > 0; }
    int Port() const { return port_; }
    // The room service's UDP port.
    int RoomsPort() const { return roomsPort_; }
    pid_t Pid() const { return pid_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // SIGTERM and wait; true when the server ended with status 0.
    bool Stop();
    // SIGKILL and wait, as a crash would end it.
    void Kill();
    // SIGSTOP and SIGCONT: a server that takes connections but answers nothing until resumed.
    void Pause();
    void Resume();

private:
    bool WaitForExit(int& status, int timeoutMs);

    pid_t pid_ = -1;
    int port_ = 0;
    int roomsPort_ = 0;
};

}  // namespace VeriviTest
