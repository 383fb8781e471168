#pragma once

#include <optional>
#include <string_view>

namespace VeriviServer {

// Who may send a remote call of the game: names not in the table (and the team-play calls, which
// this game never sends) are refused.
enum class RpcSender {
    AnyMember,  // the receivers check the rest (ready reports, chat, rematch requests...)
    Master,     // turn hand-over, rematch start, rack rotation and points
    ViewOwner,  // the shooter's aim, placement and shot, through its own player object
};

class RpcPolicy {
public:
    RpcPolicy() = delete;
    static std::optional<RpcSender> For(std::string_view method);
};

}  // namespace VeriviServer
