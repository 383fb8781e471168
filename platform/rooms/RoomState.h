#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/rooms/RoomPlayer.h"
#include "platform/rooms/RoomView.h"
#include "platform/rooms/wire/RoomValue.h"

namespace Platform::Rooms {

// The current room as the client caches it: read locally every frame, updated by the service's
// events in their order.
struct RoomState {
    std::string name;
    int localActor = 0;
    int masterActor = 0;
    bool open = true;
    bool visible = true;
    int maxPlayers = 0;
    std::int32_t playerTtlMs = 0;
    std::int32_t emptyRoomTtlMs = 0;
    RoomProperties customProperties;
    std::vector<RoomPlayer> players;  // ascending actor numbers, the same order on every phone
    std::map<int, RoomView> views;

    int PlayerCount() const { return static_cast<int>(players.size()); }
    const RoomPlayer* Player(int actor) const;
    RoomPlayer* Player(int actor);
    const RoomPlayer* LocalPlayer() const { return Player(localActor); }
    bool IsMasterClient() const { return localActor != 0 && localActor == masterActor; }
};

}  // namespace Platform::Rooms
