#pragma once

#include <string>

namespace Kovra::Verivi {

// Where the game's services are: verivi-server on one host, port 7350 (status file, remote
// configuration, accounts, social log-in and pictures). The host is the run's --server option;
// 127.0.0.1 until one is given.
class ServiceAddress {
public:
    ServiceAddress() = delete;

    static constexpr int kPort = 7350;

    // Also points the social pictures at that host.
    static void SetHost(const std::string& host);
    static const std::string& Host();
    // "http://HOST:7350", without a trailing slash.
    static std::string BaseUrl();
    // The status file of the connection check.
    static std::string CheckConnectionUrl();
};

}  // namespace Kovra::Verivi
