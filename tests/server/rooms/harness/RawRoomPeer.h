#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/rooms/wire/WireWriter.h"

namespace VeriviTest {

// A bare ENet peer of the room service that sends whatever bytes a test builds: messages the real
// client never sends (forged, oversized, trailing bytes) and the fake clock's moves.
class RawRoomPeer {
public:
    RawRoomPeer();
    ~RawRoomPeer();
    RawRoomPeer(const RawRoomPeer&) = delete;
    RawRoomPeer& operator=(const RawRoomPeer&) = delete;

    // Connects and says hello; false when the service did not welcome it in time.
    bool Connect(int port);
    void Send(const std::vector<std::uint8_t>& bytes);
    void Send(const Platform::Rooms::WireWriter& message) { Send(message.Bytes()); }
    // The next message within the time, if any.
    std::optional<std::vector<std::uint8_t>> Receive(int timeoutMs = 2000);

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
};

}  // namespace VeriviTest
