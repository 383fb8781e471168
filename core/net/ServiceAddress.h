#pragma once

#include <string>

namespace Kovra::Verivi {

// Where the game's services are: verivi-server on one host and port (status file, remote
// configuration, accounts, social log-in and pictures). The address is the run's --server option,
// "HOST" or "HOST:PORT"; 127.0.0.1 on port 7350 until one is given.
class ServiceAddress {
public:
    ServiceAddress() = delete;

    static constexpr int kPort = 7350;

    // Takes "HOST" (port 7350) or "HOST:PORT"; an empty host is 127.0.0.1. Returns false, and
    // changes nothing, for a port that is not a whole number from 1 to 65535. Also points the
    // social pictures at that address.
    static bool SetHost(const std::string& address);
    static const std::string& Host();
    static int Port();
    // "http://HOST:PORT", without a trailing slash.
    static std::string BaseUrl();
    // The status file of the connection check.
    static std::string CheckConnectionUrl();
};

}  // namespace Kovra::Verivi
