#pragma once

#include <string_view>

namespace Kovra::Verivi {

class ServerContants {
public:
    ServerContants() = delete;

    // A small static status file whose response carries the standard "Date" and "Age" headers; our
    // own server publishes it on the loopback address by default.
    static constexpr std::string_view CHECK_CONNECTION = "http://127.0.0.1:8480/status.json";
};

}  // namespace Kovra::Verivi
