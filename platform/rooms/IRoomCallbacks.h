#pragma once

#include <string>

#include "platform/rooms/RoomPlayer.h"
#include "platform/rooms/RoomView.h"
#include "platform/rooms/wire/RoomValue.h"

namespace Platform::Rooms {

enum class DisconnectCause { ClientDisconnect, ConnectionLost, ConnectFailed };

// The room client's events, each delivered from Service() in the order the service sent them.
// A target overrides what it needs.
class IRoomCallbacks {
public:
    virtual ~IRoomCallbacks() = default;

    virtual void OnConnected() {}
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause cause) {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(int code, const std::string& message) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(int code, const std::string& message) {}
    virtual void OnJoinRandomFailed(int code, const std::string& message) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const RoomPlayer& player) {}
    virtual void OnPlayerLeftRoom(const RoomPlayer& player) {}
    virtual void OnRoomPropertiesUpdate(const RoomProperties& changed) {}
    virtual void OnPlayerPropertiesUpdate(const RoomPlayer& player, const RoomProperties& changed) {}
    virtual void OnMasterClientSwitched(const RoomPlayer& newMaster) {}
    // Another phone's networked object (or, on a join, one already in the room) to create here.
    virtual void OnObjectInstantiated(const RoomView& view) {}
    // The service refused an operation of this client (what it may not do, or a malformed ask).
    virtual void OnOperationRefused(int code, const std::string& message) {}
};

}  // namespace Platform::Rooms
