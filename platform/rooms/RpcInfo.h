#pragma once

namespace Platform::Rooms {

// Who sent a remote call, as the room service stamped it (never taken from the call's arguments).
struct RpcInfo {
    int senderActor = 0;
};

// To every phone (run at once on the sender) or to the others only.
enum class RpcTarget { All, Others };

}  // namespace Platform::Rooms
