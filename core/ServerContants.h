#pragma once

#include <string_view>

namespace Kovra::Verivi {

class ServerContants {
public:
    ServerContants() = delete;

    // A small static status file whose response carries the standard "Date" and "Age" headers; our
    // own server (verivi-server, port 7350 by default) publishes it on the loopback address.
    static constexpr std::string_view CHECK_CONNECTION = "http://127.0.0.1:7350/status.json";
};

}  // namespace Kovra::Verivi
