/*
 * Keeps one room's seats, properties and objects, and works out who is master and when seats or
 * the room itself run out. It holds no clock and sends nothing: callers pass the time in and
 * announce what the return values report. A seat with client 0 is kept for a player who is away,
 * and many rules below turn on that.
 */
#include "server/rooms/Room.h"

#include <algorithm>

#include "server/rooms/RejoinSecret.h"

namespace VeriviServer {

Room::Room(std::string name, std::string lobby, bool visible, bool open, int maxPlayers,
           Platform::Rooms::RoomProperties props, std::vector<std::string> lobbyKeys)
    : name_(std::move(name)),
      lobby_(std::move(lobby)),
      visible_(visible),
      open_(open),
      maxPlayers_(maxPlayers),
      props_(std::move(props)),
      lobbyKeys_(std::move(lobbyKeys)) {}

RoomSeat* Room::SeatOfActor(int actor) {
    for (RoomSeat& seat : seats_) {
        if (seat.actor == actor) return &seat;
    }
    return nullptr;
}

RoomSeat* Room::SeatOfClient(std::uint32_t client) {
    // 0 marks kept seats, so without this test the first of them would be returned.
    if (client == 0) return nullptr;
    for (RoomSeat& seat : seats_) {
        if (seat.client == client) return &seat;
    }
    return nullptr;
}

int Room::ActiveCount() const {
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(),
                                          [](const RoomSeat& s) { return !s.Inactive(); }));
}

// May move the seats in memory, so pointers taken from SeatOfActor or SeatOfClient before this
// call must not be used after it. Actor numbers are not reused.
RoomSeat& Room::AddSeat(std::uint32_t client, std::string nickname, std::string userId) {
    RoomSeat seat;
    seat.actor = nextActor_++;
    seat.client = client;
    seat.nickname = std::move(nickname);
    seat.userId = std::move(userId);
    seat.secret = RejoinSecret::Generate();
    seats_.push_back(std::move(seat));
    emptyUntilMs_.reset();
    if (master_ == 0) master_ = seats_.back().actor;
    return seats_.back();
}

bool Room::Leave(std::uint32_t client, bool keepSeat, std::int64_t nowMs) {
    RoomSeat* seat = SeatOfClient(client);
    if (!seat) return false;
    // A player time-to-live of 0 makes every leave final, whatever the client asked.
    const bool kept = keepSeat && playerTtlMs_ > 0;
    if (kept) {
        seat->client = 0;
        seat->keptUntilMs = nowMs + playerTtlMs_;
    } else {
        const int actor = seat->actor;
        DropObjectsOf(actor);
        seats_.erase(std::remove_if(seats_.begin(), seats_.end(),
                                    [actor](const RoomSeat& s) { return s.actor == actor; }),
                     seats_.end());
    }
    StartEmptyWaitIfNeeded(nowMs);
    return kept;
}

// Actors are gathered first, because erasing inside the first loop would upset it. A seat kept at
// 1000 for 5000 ms goes once the time is 6000.
std::vector<int> Room::ExpireSeats(std::int64_t nowMs) {
    std::vector<int> gone;
    for (const RoomSeat& seat : seats_) {
        if (seat.Inactive() && seat.keptUntilMs <= nowMs) gone.push_back(seat.actor);
    }
    for (const int actor : gone) {
        DropObjectsOf(actor);
        seats_.erase(std::remove_if(seats_.begin(), seats_.end(),
                                    [actor](const RoomSeat& s) { return s.actor == actor; }),
                     seats_.end());
    }
    return gone;
}

// Kept seats do not hold the room: if it waits 10000 ms when empty and seats are kept for 60000,
// both are gone after 10000. A room without a deadline and without active players counts as
// expired.
bool Room::ExpiredEmpty(std::int64_t nowMs) const {
    return ActiveCount() == 0 && (!emptyUntilMs_ || *emptyUntilMs_ <= nowMs);
}

void Room::StartEmptyWaitIfNeeded(std::int64_t nowMs) {
    if (ActiveCount() == 0 && !emptyUntilMs_) emptyUntilMs_ = nowMs + emptyRoomTtlMs_;
}

void Room::Reactivate(RoomSeat& seat, std::uint32_t client) {
    seat.client = client;
    seat.keptUntilMs = 0;
    emptyUntilMs_.reset();
}

// Seats stand in actor order, so the longest-numbered wait is short: the active seat with the
// lowest number takes over.
bool Room::PickMasterIfNeeded() {
    const RoomSeat* current = SeatOfActor(master_);
    if (current && !current->Inactive()) return false;
    int next = 0;
    for (const RoomSeat& seat : seats_) {
        if (!seat.Inactive()) {
            next = seat.actor;
            break;
        }
    }
    if (next == 0 || next == master_) return false;
    master_ = next;
    return true;
}

// Listed keys that have no property are left out.
Platform::Rooms::RoomProperties Room::ListedProps() const {
    Platform::Rooms::RoomProperties listed;
    for (const std::string& key : lobbyKeys_) {
        if (const auto it = props_.find(key); it != props_.end()) listed.insert(*it);
    }
    return listed;
}

bool Room::IsListedKey(const std::string& key) const {
    return std::find(lobbyKeys_.begin(), lobbyKeys_.end(), key) != lobbyKeys_.end();
}

const RoomObject* Room::Object(std::int32_t viewId) const {
    for (const RoomObject& object : objects_) {
        if (object.viewId == viewId) return &object;
    }
    return nullptr;
}

void Room::DropObjectsOf(int actor) {
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [actor](const RoomObject& o) { return o.owner == actor; }),
                   objects_.end());
}

}  // namespace VeriviServer
