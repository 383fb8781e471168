#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Binding.h"
#include "platform/rooms/IRoomCallbacks.h"
#include "platform/rooms/RoomOptions.h"
#include "platform/rooms/RoomState.h"
#include "platform/rooms/RpcInfo.h"
#include "platform/rooms/wire/RoomValue.h"

namespace Platform::Rooms {

using RpcHandler = std::function<void(const std::vector<RoomValue>& args, const RpcInfo& info)>;

// The realtime room service as the game uses it. Nothing blocks: every answer and every change
// comes back as an IRoomCallbacks event from Service(), which the game calls once per frame.
class IRoomClient {
public:
    virtual ~IRoomClient() = default;

    // A target stays registered until removed; it must be removed before it is destroyed.
    virtual void AddCallbackTarget(IRoomCallbacks& target) = 0;
    virtual void RemoveCallbackTarget(IRoomCallbacks& target) = 0;

    virtual void SetNickname(const std::string& nickname) = 0;
    // Empty until set or until the service has assigned one on connecting.
    virtual void SetAuthUserId(const std::string& userId) = 0;
    virtual const std::string& AuthUserId() const = 0;

    virtual bool ConnectUsingSettings(const RoomServiceSettings& settings) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsConnectedAndReady() const = 0;
    virtual bool InRoom() const = 0;

    virtual void JoinRandomRoom(const std::string& lobby, const std::string& sqlLobbyFilter, int maxPlayers) = 0;
    // An empty name lets the service name the room.
    virtual void CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby) = 0;
    virtual void JoinRoom(const std::string& name) = 0;
    // Takes back a kept seat with the secret the service gave this client in that room.
    virtual void RejoinRoom(const std::string& name, const std::string& rejoinSecret) = 0;
    virtual void LeaveRoom(bool becomeInactive) = 0;

    // The current room; null outside a room.
    virtual const RoomState* CurrentRoom() const = 0;
    // The secret of the local seat in the current room; never logged nor published.
    virtual const std::string& RejoinSecret() const = 0;
    virtual void SetRoomProperties(const RoomProperties& changed) = 0;
    virtual void SetLocalPlayerProperties(const RoomProperties& changed) = 0;
    // A member may only close and hide a room.
    virtual void CloseRoom() = 0;
    virtual void HideRoom() = 0;
    virtual void SetPlayerTtl(int ms) = 0;
    virtual void SetEmptyRoomTtl(int ms) = 0;

    // Creates a networked object owned by the local player; returns its view id (0 outside a room).
    virtual int Instantiate(const std::string& resource) = 0;
    virtual void RegisterRpc(int viewId, const std::string& method, RpcHandler handler) = 0;
    virtual void UnregisterRpcs(int viewId) = 0;
    virtual void Rpc(int viewId, const std::string& method, RpcTarget target, const std::vector<RoomValue>& args) = 0;

    // Round-trip time to the service in milliseconds.
    virtual int GetPing() const = 0;

    virtual void Service() = 0;

    // The game's one room client, bound by its owner for as long as it lives.
    static inline Engine::Binding<IRoomClient> Instance;
};

}  // namespace Platform::Rooms
