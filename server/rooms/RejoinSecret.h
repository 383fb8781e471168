#pragma once

#include <string>
#include <string_view>

namespace VeriviServer {

// The secret that lets a player take back its kept seat: drawn from the system's random source per
// seat, handed only to that seat's client, compared without leaking where a guess went wrong.
class RejoinSecret {
public:
    RejoinSecret() = delete;

    // 256 random bits as 64 hex digits; throws when the system's random source fails.
    static std::string Generate();
    static bool Matches(std::string_view expected, std::string_view given);
};

}  // namespace VeriviServer
