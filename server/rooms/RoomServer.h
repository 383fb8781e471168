#pragma once

#include <enet/enet.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/rooms/wire/WireKind.h"
#include "platform/rooms/wire/WireReader.h"
#include "platform/rooms/wire/WireWriter.h"
#include "server/rooms/TokenBucket.h"
#include "server/rooms/Room.h"
#include "server/rooms/RoomClock.h"

namespace VeriviServer {

// The realtime room service on one UDP port: lobbies, rooms, properties, networked objects and
// remote calls, each room on one reliable ordered channel. One thread runs it. Nothing a peer
// sends is taken on trust: the server stamps the sender on everything it relays, refuses what the
// sender may not do and drops any message beyond the wire's limits.
class RoomServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 7351;
        bool fakeClock = false;
        std::size_t maxClients = 4000;
    };

    // Binds the port; throws std::runtime_error when it cannot.
    explicit RoomServer(const Options& options);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    int Port() const { return port_; }
    // Serves until `stop` is set, waking at least every few milliseconds to look at it.
    void Run(const std::atomic<bool>& stop);

private:
    struct Client {
        std::uint32_t id = 0;
        ENetPeer* peer = nullptr;
        bool greeted = false;
        std::string nickname;
        std::string userId;
        Room* room = nullptr;
        TokenBucket joinsByName{5, 2000};
        TokenBucket calls{120, 10};
    };

    void OnConnect(ENetPeer* peer);
    void OnDisconnect(ENetPeer* peer);
    void OnReceive(Client& client, std::span<const std::uint8_t> bytes);

    void Hello(Client& client, Platform::Rooms::WireReader& in);
    void JoinRandom(Client& client, Platform::Rooms::WireReader& in);
    void CreateRoom(Client& client, Platform::Rooms::WireReader& in);
    void JoinRoom(Client& client, Platform::Rooms::WireReader& in);
    void RejoinRoom(Client& client, Platform::Rooms::WireReader& in);
    void LeaveRoom(Client& client, Platform::Rooms::WireReader& in);
    void SetRoomProperties(Client& client, Platform::Rooms::WireReader& in);
    void SetPlayerProperties(Client& client, Platform::Rooms::WireReader& in);
    void SetRoomFlags(Client& client, Platform::Rooms::WireReader& in);
    void Instantiate(Client& client, Platform::Rooms::WireReader& in);
    void Rpc(Client& client, Platform::Rooms::WireReader& in);
    void AdvanceClock(Client& client, Platform::Rooms::WireReader& in);

    // The checks shared by a join and a rejoin by name; a failure is already reported.
    bool MayJoinByName(Client& client, Platform::Rooms::WireKind op, const Platform::Rooms::WireReader& in);
    void EnterSeat(Client& client, Room& room, bool created);
    void SendJoined(Client& client, Room& room, const RoomSeat& seat, bool created);
    // The client leaves its room; a kept seat waits for its time-to-live.
    void LeaveCurrentRoom(Client& client, bool keepSeat);
    void AnnounceMasterIfChanged(Room& room);
    void SweepTimers();
    void DestroyRoom(const std::string& name);
    std::string FreshRoomName();

    void Send(Client& client, const Platform::Rooms::WireWriter& message);
    // To every active member of the room but `except` (0: to all).
    void Broadcast(Room& room, const Platform::Rooms::WireWriter& message, std::uint32_t except = 0);
    void Fail(Client& client, Platform::Rooms::WireKind op, Platform::Rooms::WireCode code,
              const std::string& message);
    void Refuse(Client& client, Platform::Rooms::WireKind op, Platform::Rooms::WireCode code,
                const std::string& message);
    Client* ClientById(std::uint32_t id);

    ENetHost* host_ = nullptr;
    int port_ = 0;
    RoomClock clock_;
    std::uint32_t nextClientId_ = 1;
    std::unordered_map<ENetPeer*, Client> clients_;
    std::unordered_map<std::uint32_t, ENetPeer*> peersById_;
    std::unordered_map<std::string, std::unique_ptr<Room>> rooms_;
    std::mt19937_64 random_;
    std::int64_t lastSweepMs_ = 0;
};

}  // namespace VeriviServer
