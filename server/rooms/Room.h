#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rooms/wire/RoomValue.h"

namespace VeriviServer {

// One seat of a room. A seat whose player left "as inactive" (or dropped) is kept, with its actor
// number, properties and objects, until its time-to-live runs out.
struct RoomSeat {
    int actor = 0;
    std::uint32_t client = 0;  // 0 while inactive
    std::string nickname;
    std::string userId;  // never sent to other members
    std::string secret;  // only ever sent to this seat's client
    Platform::Rooms::RoomProperties props;
    std::int64_t keptUntilMs = 0;

    bool Inactive() const { return client == 0; }
};

// A networked object of a room, kept so that a player who (re)joins late is told of it.
struct RoomObject {
    std::int32_t viewId = 0;
    int owner = 0;
    std::string resource;
};

// The state of one room; the server turns its changes into messages.
class Room {
public:
    Room(std::string name, std::string lobby, bool visible, bool open, int maxPlayers,
         Platform::Rooms::RoomProperties props, std::vector<std::string> lobbyKeys);

    const std::string& Name() const { return name_; }
    const std::string& Lobby() const { return lobby_; }

    // Seats, ascending by actor number (the join order, creator first).
    const std::vector<RoomSeat>& Seats() const { return seats_; }
    RoomSeat* SeatOfActor(int actor);
    RoomSeat* SeatOfClient(std::uint32_t client);
    // A kept seat counts against the maximum, so a dropped player's place is not given away.
    bool IsFull() const { return static_cast<int>(seats_.size()) >= maxPlayers_; }
    int ActiveCount() const;
    // Adds a new seat with the next actor number; the first active player becomes master.
    RoomSeat& AddSeat(std::uint32_t client, std::string nickname, std::string userId);
    // The player leaves or drops. It keeps its seat for the player time-to-live when it asked to
    // (and a dropped connection always asks); returns false when the leave was final.
    bool Leave(std::uint32_t client, bool keepSeat, std::int64_t nowMs);
    // Seats whose time ran out are removed; returns their actors.
    std::vector<int> ExpireSeats(std::int64_t nowMs);
    // With no active player left, the room lives on for the empty-room time-to-live.
    bool ExpiredEmpty(std::int64_t nowMs) const;
    void Reactivate(RoomSeat& seat, std::uint32_t client);

    // The master client; 0 while no player is active. Returns true when it changed.
    int Master() const { return master_; }
    bool PickMasterIfNeeded();

    Platform::Rooms::RoomProperties& Props() { return props_; }
    const Platform::Rooms::RoomProperties& Props() const { return props_; }
    Platform::Rooms::RoomProperties ListedProps() const;
    bool IsListedKey(const std::string& key) const;
    bool Visible() const { return visible_; }
    bool Open() const { return open_; }
    int MaxPlayers() const { return maxPlayers_; }
    std::int32_t PlayerTtlMs() const { return playerTtlMs_; }
    std::int32_t EmptyRoomTtlMs() const { return emptyRoomTtlMs_; }
    void Close() { open_ = false; }
    void Hide() { visible_ = false; }
    void SetPlayerTtl(std::int32_t ms) { playerTtlMs_ = ms; }
    void SetEmptyRoomTtl(std::int32_t ms) { emptyRoomTtlMs_ = ms; }

    const std::vector<RoomObject>& Objects() const { return objects_; }
    const RoomObject* Object(std::int32_t viewId) const;
    void AddObject(RoomObject object) { objects_.push_back(std::move(object)); }
    void DropObjectsOf(int actor);
    // A new match of the room starts: the previous match's objects are gone on every phone.
    void DropAllObjects() { objects_.clear(); }

private:
    void StartEmptyWaitIfNeeded(std::int64_t nowMs);

    std::string name_;
    std::string lobby_;
    bool visible_;
    bool open_;
    int maxPlayers_;
    std::int32_t playerTtlMs_ = 0;
    std::int32_t emptyRoomTtlMs_ = 0;
    Platform::Rooms::RoomProperties props_;
    std::vector<std::string> lobbyKeys_;
    std::vector<RoomSeat> seats_;
    std::vector<RoomObject> objects_;
    int nextActor_ = 1;
    int master_ = 0;
    std::optional<std::int64_t> emptyUntilMs_;
};

}  // namespace VeriviServer
