/*
 * Looks up who may send a remote call by exact, case-sensitive name in a fixed table; an unlisted
 * name gives no sender at all.
 */
#include "server/rooms/RpcPolicy.h"

#include <array>
#include <utility>

namespace VeriviServer {

std::optional<RpcSender> RpcPolicy::For(std::string_view method) {
    // The size must match the rows: a larger one would add empty names paired with AnyMember, the
    // enum's zero value, and an empty method name would then be found.
    static constexpr std::array<std::pair<std::string_view, RpcSender>, 15> kTable{{
        {"ChangeTurn", RpcSender::Master},
        {"OnTimeOverRPC", RpcSender::Master},
        {"OnPlayAgain_RPC", RpcSender::Master},
        {"SetVeriviRotation", RpcSender::Master},
        {"SetPoints_RPC", RpcSender::Master},
        {"SetTrajectory", RpcSender::ViewOwner},
        {"SetStriker", RpcSender::ViewOwner},
        {"OnShoot", RpcSender::ViewOwner},
        {"OnReady", RpcSender::AnyMember},
        {"OnReadyTimeOver", RpcSender::AnyMember},
        {"OnPlayAgainReceived_RPC", RpcSender::AnyMember},
        {"OnChatReceived_RPC", RpcSender::AnyMember},
        {"OnEmojiReceived_RPC", RpcSender::AnyMember},
        {"AddTime_RPC", RpcSender::AnyMember},
        {"OnOpponentLeft", RpcSender::AnyMember},
    }};
    for (const auto& [name, sender] : kTable) {
        if (name == method) return sender;
    }
    return std::nullopt;
}

}  // namespace VeriviServer
