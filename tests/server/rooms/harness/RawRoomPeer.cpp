/*
 * Speaks the room protocol directly over one ENet channel, with no client library in between.
 * Connect must succeed before Send is used, because it creates the peer that Send writes to.
 * Replies are not queued for the test: Receive services the host itself and hands back one message
 * per call.
 */
#include "tests/server/rooms/harness/RawRoomPeer.h"

#include <chrono>

#include "platform/rooms/wire/WireKind.h"

namespace VeriviTest {

using namespace Platform::Rooms;

RawRoomPeer::RawRoomPeer() {
    enet_initialize();
    host_ = enet_host_create(nullptr, 1, 1, 0, 0);
}

RawRoomPeer::~RawRoomPeer() {
    // The peer lives inside the host, so it is dropped before the host is destroyed.
    if (peer_) enet_peer_disconnect_now(peer_, 0);
    if (host_) enet_host_destroy(host_);
    enet_deinitialize();
}

bool RawRoomPeer::Connect(int port) {
    if (!host_) return false;
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port);
    peer_ = enet_host_connect(host_, &address, 1, 0);
    ENetEvent event;
    // The connect event must be the first one, within three seconds.
    if (!peer_ || enet_host_service(host_, &event, 3000) <= 0 || event.type != ENET_EVENT_TYPE_CONNECT) return false;
    Send(WireWriter(WireKind::Hello).Text("raw").Text(""));
    const auto welcome = Receive();
    return welcome && !welcome->empty() && (*welcome)[0] == static_cast<std::uint8_t>(WireKind::Welcome);
}

void RawRoomPeer::Send(const std::vector<std::uint8_t>& bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    enet_peer_send(peer_, 0, packet);
    // Puts the packet on the wire now; otherwise it would wait for the next service call.
    enet_host_flush(host_);
}

std::optional<std::vector<std::uint8_t>> RawRoomPeer::Receive(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    ENetEvent event;
    while (std::chrono::steady_clock::now() < deadline) {
        // Waits in slices of 10 ms so the deadline is rechecked; events other than a received
        // packet are skipped.
        if (enet_host_service(host_, &event, 10) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
            // Copied out first because destroying the packet frees its data.
            std::vector<std::uint8_t> bytes(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            return bytes;
        }
    }
    return std::nullopt;
}

}  // namespace VeriviTest
