/*
 * Declares the ENet implementation of IRoomClient, keeping the connection state, the cached room
 * and the tables of callback targets and remote-call handlers in one object. The inline getters
 * answer from those members alone, with no network traffic. Connection progress lives in state_,
 * while membership of a room is a separate flag, inRoom_, which also decides whether the cached
 * room is handed out at all.
 */
#pragma once

#include <enet/enet.h>

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "platform/rooms/IRoomClient.h"
#include "platform/rooms/wire/WireKind.h"
#include "platform/rooms/wire/WireReader.h"
#include "platform/rooms/wire/WireWriter.h"

namespace Platform::Rooms {

// The room service's client on ENet: one reliable ordered channel to the service. Sends are queued
// and leave when Service() flushes them; Service() also hands every received event to the
// callback targets, in order, and keeps the local caches of the room, its players and views.
class RoomClient final : public IRoomClient {
public:
    RoomClient();
    ~RoomClient() override;
    // The client holds raw ENet host and peer pointers, so a copy would leave two objects with the
    // same connection.
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    void AddCallbackTarget(IRoomCallbacks& target) override;
    void RemoveCallbackTarget(IRoomCallbacks& target) override;
    // This and the user id setter only store the text; a change made while connected sends nothing
    // by itself.
    void SetNickname(const std::string& nickname) override { nickname_ = nickname; }
    void SetAuthUserId(const std::string& userId) override { userId_ = userId; }
    const std::string& AuthUserId() const override { return userId_; }

    bool ConnectUsingSettings(const RoomServiceSettings& settings) override;
    void Disconnect() override;
    // True in both Connected and Ready, so in Connected this holds while IsConnectedAndReady() is
    // still false.
    bool IsConnected() const override { return state_ != State::Disconnected && state_ != State::Connecting; }
    bool IsConnectedAndReady() const override { return state_ == State::Ready; }
    bool InRoom() const override { return inRoom_; }

    void JoinRandomRoom(const std::string& lobby, const std::string& sqlLobbyFilter, int maxPlayers) override;
    void CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby) override;
    void JoinRoom(const std::string& name) override;
    void RejoinRoom(const std::string& name, const std::string& rejoinSecret) override;
    void LeaveRoom(bool becomeInactive) override;

    // The pointer leads into this client's own cache, so its contents change with later updates.
    // Ask again rather than keep it, since null is the only sign here that the room is gone.
    const RoomState* CurrentRoom() const override { return inRoom_ ? &room_ : nullptr; }
    const std::string& RejoinSecret() const override { return secret_; }
    void SetRoomProperties(const RoomProperties& changed) override;
    void SetLocalPlayerProperties(const RoomProperties& changed) override;
    void CloseRoom() override;
    void HideRoom() override;
    void SetPlayerTtl(int ms) override;
    void SetEmptyRoomTtl(int ms) override;

    int Instantiate(const std::string& resource) override;
    void RegisterRpc(int viewId, const std::string& method, RpcHandler handler) override;
    void UnregisterRpcs(int viewId) override;
    void Rpc(int viewId, const std::string& method, RpcTarget target, const std::vector<RoomValue>& args) override;

    int GetPing() const override;
    void Service() override;

private:
    enum class State { Disconnected, Connecting, Connected, Ready };

    void Send(const WireWriter& message);
    // The mask takes RoomFlagBits to tell which values are meant; open and visible together are 1
    // | 2 = 3.
    void SendFlags(std::uint8_t mask, bool open, bool visible, int playerTtl, int emptyTtl);
    void OnMessage(std::span<const std::uint8_t> bytes);
    void OnJoined(WireReader& in);
    void OnFailed(WireReader& in);
    void OnRpcCall(WireReader& in);
    void LeaveRoomState();
    void Drop(DisconnectCause cause);
    // Calls `f` on every target registered now and still registered when its turn comes.
    template <class F>
    void Notify(F&& f);

    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    State state_ = State::Disconnected;
    std::string nickname_;
    std::string userId_;
    bool inRoom_ = false;
    RoomState room_;
    std::string secret_;
    // Starts at 1, as the view numbering in WireLimits does: the first view of actor 2 is 2 * 1000
    // + 1 = 2001.
    int nextViewNumber_ = 1;
    // Borrowed pointers: a target has to be removed before it is destroyed.
    std::vector<IRoomCallbacks*> targets_;
    // One handler per pair of view id and method. Pairs sort by view id first, so the handlers of
    // one view sit next to each other.
    std::map<std::pair<int, std::string>, RpcHandler> rpcs_;
    bool localDisconnectPending_ = false;
};

}  // namespace Platform::Rooms
