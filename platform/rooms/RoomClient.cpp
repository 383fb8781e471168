/*
 * Runs the client side of the room protocol over one ENet peer. Requests are encoded with
 * WireWriter and queued by Send as reliable packets; Service() pumps ENet, and OnMessage decodes
 * what arrives, updates the local copy in room_ and then tells the targets through Notify. A
 * connection goes from Connecting to Connected, when Hello is sent, and to Ready when Welcome
 * arrives. Property and flag setters only ask: room_ changes when the service's own message comes
 * back. Instantiate is different, since it records its view at once.
 */
#include "platform/rooms/RoomClient.h"

#include <algorithm>

#include "platform/rooms/wire/WireLimits.h"

namespace Platform::Rooms {

namespace {

constexpr enet_uint32 kPingIntervalMs = 1000;
constexpr enet_uint32 kTimeoutMinMs = 3000;
constexpr enet_uint32 kTimeoutMaxMs = 10000;

}  // namespace

RoomClient::RoomClient() { enet_initialize(); }

// The order matters: the peer belongs to the host, so the service is notified first, then the host
// is freed, and ENet itself is shut down last.
RoomClient::~RoomClient() {
    if (peer_) enet_peer_disconnect_now(peer_, 0);
    if (host_) enet_host_destroy(host_);
    enet_deinitialize();
}

void RoomClient::AddCallbackTarget(IRoomCallbacks& target) {
    if (std::find(targets_.begin(), targets_.end(), &target) == targets_.end()) targets_.push_back(&target);
}

void RoomClient::RemoveCallbackTarget(IRoomCallbacks& target) {
    targets_.erase(std::remove(targets_.begin(), targets_.end(), &target), targets_.end());
}

// Goes through a copy of the list, since a handler may add or remove targets. With targets A and
// B, if A removes B during the event, B is still in the copy but no longer in targets_, so it is
// not called. A target added during an event first hears the next one.
template <class F>
void RoomClient::Notify(F&& f) {
    const std::vector<IRoomCallbacks*> now = targets_;
    for (IRoomCallbacks* target : now) {
        if (std::find(targets_.begin(), targets_.end(), target) != targets_.end()) f(*target);
    }
}

// True means only that an attempt has begun; its result arrives later as OnConnected, or as
// OnDisconnected with ConnectFailed. Returns false unless the client is fully disconnected.
bool RoomClient::ConnectUsingSettings(const RoomServiceSettings& settings) {
    if (state_ != State::Disconnected) return false;
    // A client host with one peer and one channel, made on first use and kept for later
    // connections.
    if (!host_) host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!host_) return false;
    ENetAddress address{};
    if (enet_address_set_host(&address, settings.host.c_str()) != 0) return false;
    address.port = static_cast<enet_uint16>(settings.port);
    peer_ = enet_host_connect(host_, &address, 1, 0);
    if (!peer_) return false;
    // Set for each connection, because ENet puts a peer's timings back to its defaults on reset.
    // The 0 keeps ENet's own retry limit; reliable data left unacknowledged for 10 s ends the
    // connection in any case. The pings are acknowledged too, so a dead link is noticed even when
    // the game sends nothing.
    enet_peer_timeout(peer_, 0, kTimeoutMinMs, kTimeoutMaxMs);
    enet_peer_ping_interval(peer_, kPingIntervalMs);
    state_ = State::Connecting;
    // A Disconnect() not yet reported is forgotten here; otherwise the next Service() would
    // announce it while the new attempt is already running.
    localDisconnectPending_ = false;
    return true;
}

void RoomClient::Disconnect() {
    if (state_ == State::Disconnected) return;
    // ENet raises no event on this side for an immediate disconnect, so the state is cleared by
    // hand and the flag below stands in for the event.
    enet_peer_disconnect_now(peer_, 0);
    peer_ = nullptr;
    state_ = State::Disconnected;
    LeaveRoomState();
    // Reported from the next Service(), as every other event is.
    localDisconnectPending_ = true;
}

void RoomClient::Send(const WireWriter& message) {
    // Messages are dropped, not kept for later, until the connection is up. Connected is let
    // through as well as Ready, because Hello itself goes out before Welcome.
    if (!peer_ || state_ == State::Disconnected || state_ == State::Connecting) return;
    ENetPacket* packet =
        enet_packet_create(message.Bytes().data(), message.Bytes().size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet once it is queued; when queueing fails it is still ours to free.
    if (packet && enet_peer_send(peer_, 0, packet) != 0) enet_packet_destroy(packet);
}

void RoomClient::JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers) {
    // maxPlayers travels as one byte, so it has to lie between 0 and 255.
    Send(WireWriter(WireKind::JoinRandom).Text(lobby).Text(filter).U8(static_cast<std::uint8_t>(maxPlayers)));
}

void RoomClient::CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby) {
    // The order of the calls is the message layout. The number of lobby keys goes ahead of the
    // keys, again as one byte.
    WireWriter out(WireKind::CreateRoom);
    out.Text(name)
        .Text(lobby)
        .Bool(options.isVisible)
        .Bool(options.isOpen)
        .U8(static_cast<std::uint8_t>(options.maxPlayers))
        .Properties(options.customRoomProperties)
        .U8(static_cast<std::uint8_t>(options.customRoomPropertiesForLobby.size()));
    for (const std::string& key : options.customRoomPropertiesForLobby) out.Text(key);
    Send(out);
}

void RoomClient::JoinRoom(const std::string& name) { Send(WireWriter(WireKind::JoinRoom).Text(name)); }

void RoomClient::RejoinRoom(const std::string& name, const std::string& rejoinSecret) {
    Send(WireWriter(WireKind::RejoinRoom).Text(name).Text(rejoinSecret));
}

void RoomClient::LeaveRoom(bool becomeInactive) {
    // Only a request: room_ stays readable until LeftRoom arrives or the connection ends.
    if (inRoom_) Send(WireWriter(WireKind::LeaveRoom).Bool(becomeInactive));
}

void RoomClient::SetRoomProperties(const RoomProperties& changed) {
    if (inRoom_) Send(WireWriter(WireKind::SetRoomProperties).Properties(changed));
}

void RoomClient::SetLocalPlayerProperties(const RoomProperties& changed) {
    if (inRoom_) Send(WireWriter(WireKind::SetPlayerProperties).I32(room_.localActor).Properties(changed));
}

// The message always carries all four values, and mask names the one the caller means. CloseRoom,
// for example, sends kFlagOpen with open false, and its other values are mere filler.
void RoomClient::SendFlags(std::uint8_t mask, bool open, bool visible, int playerTtl, int emptyTtl) {
    if (inRoom_) Send(WireWriter(WireKind::SetRoomFlags).U8(mask).Bool(open).Bool(visible).I32(playerTtl).I32(emptyTtl));
}

void RoomClient::CloseRoom() { SendFlags(kFlagOpen, false, false, 0, 0); }
void RoomClient::HideRoom() { SendFlags(kFlagVisible, false, false, 0, 0); }
void RoomClient::SetPlayerTtl(int ms) { SendFlags(kFlagPlayerTtl, false, false, ms, 0); }
void RoomClient::SetEmptyRoomTtl(int ms) { SendFlags(kFlagEmptyRoomTtl, false, false, 0, ms); }

// Returns 0 outside a room or when the actor's block is used up. The first object of actor 3 gets
// 3 * kViewBlock + 1.
int RoomClient::Instantiate(const std::string& resource) {
    if (!inRoom_) return 0;
    // The id is the local player's to choose in its own block, so it is known here before the
    // other phones hear of the object.
    int viewId = 0;
    // Numbers start again at 1 on every join, but a returning player may still own views from
    // before, so ids already in room_.views are passed over. A number is not handed out twice
    // during one stay.
    while (nextViewNumber_ <= static_cast<int>(WireLimits::kMaxViewsPerActor)) {
        const int candidate = room_.localActor * WireLimits::kViewBlock + nextViewNumber_++;
        if (!room_.views.count(candidate)) {
            viewId = candidate;
            break;
        }
    }
    if (viewId == 0) return 0;
    room_.views[viewId] = RoomView{viewId, room_.localActor, resource, true};
    Send(WireWriter(WireKind::Instantiate).I32(viewId).Text(resource));
    return viewId;
}

// There is one handler for each pair of view and method; registering again replaces the earlier
// one.
void RoomClient::RegisterRpc(int viewId, const std::string& method, RpcHandler handler) {
    rpcs_[{viewId, method}] = std::move(handler);
}

void RoomClient::UnregisterRpcs(int viewId) {
    for (auto it = rpcs_.begin(); it != rpcs_.end();) {
        // erase returns the next valid iterator, which keeps the loop going after a removal.
        it = it->first.first == viewId ? rpcs_.erase(it) : std::next(it);
    }
}

void RoomClient::Rpc(int viewId, const std::string& method, RpcTarget target, const std::vector<RoomValue>& args) {
    if (!inRoom_) return;
    // The target is not part of the message; it decides only whether the handler also runs here,
    // at once and inside this call, with the local actor as sender.
    Send(WireWriter(WireKind::Rpc).I32(viewId).Text(method).Values(args));
    if (target == RpcTarget::All) {
        // Copied, since the handler may register or remove handlers.
        const auto it = rpcs_.find({viewId, method});
        if (it != rpcs_.end()) {
            const RpcHandler handler = it->second;
            handler(args, RpcInfo{room_.localActor});
        }
    }
}

int RoomClient::GetPing() const {
    return peer_ && IsConnected() ? static_cast<int>(peer_->roundTripTime) : 0;
}

void RoomClient::Service() {
    if (localDisconnectPending_) {
        // Cleared before the targets run, so that a Disconnect() made by a handler sets it anew
        // for the next Service().
        localDisconnectPending_ = false;
        Notify([](IRoomCallbacks& t) { t.OnDisconnected(DisconnectCause::ClientDisconnect); });
    }
    if (!host_) return;
    ENetEvent event;
    // A time-out of 0 takes what has already arrived and never waits, so the frame is not held up.
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                if (event.peer != peer_) break;
                state_ = State::Connected;
                Notify([](IRoomCallbacks& t) { t.OnConnected(); });
                // nickname_ and userId_ are read after the targets have run. If one of them called
                // Disconnect(), Send drops the message.
                Send(WireWriter(WireKind::Hello).Text(nickname_).Text(userId_));
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                if (event.peer != peer_) break;
                // A connection that ends before it was ever established is a failed attempt; after
                // that it is a lost one.
                Drop(state_ == State::Connecting ? DisconnectCause::ConnectFailed : DisconnectCause::ConnectionLost);
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                // OnMessage gets a view into the packet's own memory, so whatever it keeps must be
                // copied before the packet is destroyed. Packets from another peer are ignored but
                // still freed.
                if (event.peer == peer_) OnMessage({event.packet->data, event.packet->dataLength});
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }
    // Sends what the handlers queued during this call without waiting for the next frame.
    if (host_) enet_host_flush(host_);
}

// ENet has already reset the peer, so the pointer is just forgotten. State is cleared before the
// targets hear of it, which lets a handler call ConnectUsingSettings straight from OnDisconnected.
void RoomClient::Drop(DisconnectCause cause) {
    peer_ = nullptr;
    state_ = State::Disconnected;
    LeaveRoomState();
    Notify([cause](IRoomCallbacks& t) { t.OnDisconnected(cause); });
}

// Resets the view numbering along with the room, while secret_ and rpcs_ are kept.
void RoomClient::LeaveRoomState() {
    inRoom_ = false;
    room_ = RoomState{};
    nextViewNumber_ = 1;
}

// Messages with fields are read completely, in wire order, and checked with AtEnd() before any
// state changes, so one that fails the check is dropped whole. Unknown kinds are ignored. Handlers
// are given copies, because they may call back into this client and change room_ while the event
// is being delivered.
void RoomClient::OnMessage(std::span<const std::uint8_t> bytes) {
    WireReader in(bytes);
    const auto kind = static_cast<WireKind>(in.U8());
    switch (kind) {
        case WireKind::Welcome: {
            std::string userId = in.Text(WireLimits::kMaxUserIdBytes);
            if (!in.AtEnd()) return;
            userId_ = std::move(userId);
            state_ = State::Ready;
            Notify([](IRoomCallbacks& t) { t.OnConnectedToMaster(); });
            return;
        }
        case WireKind::Joined: return OnJoined(in);
        case WireKind::Failed: return OnFailed(in);
        case WireKind::Refused: {
            // Read only to move past it to the code.
            in.U8();
            const int code = in.I16();
            const std::string message = in.Text(WireLimits::kMaxTextBytes);
            if (in.AtEnd()) Notify([&](IRoomCallbacks& t) { t.OnOperationRefused(code, message); });
            return;
        }
        case WireKind::PlayerEntered: {
            RoomPlayer player;
            player.actorNumber = in.I32();
            player.nickname = in.Text(WireLimits::kMaxNameBytes);
            player.customProperties = in.Properties(WireLimits::kMaxPlayerProperties);
            if (!in.AtEnd() || !inRoom_) return;
            // A player who left as inactive is still listed, so coming back revives that entry and
            // does not add a second one.
            if (RoomPlayer* known = room_.Player(player.actorNumber)) {
                known->isInactive = false;
                known->customProperties = player.customProperties;
            } else {
                room_.players.push_back(player);
                // Keeps the list ordered by actor number, whatever order players arrive in.
                std::sort(room_.players.begin(), room_.players.end(),
                          [](const RoomPlayer& a, const RoomPlayer& b) { return a.actorNumber < b.actorNumber; });
            }
            const RoomPlayer entered = *room_.Player(player.actorNumber);
            Notify([&](IRoomCallbacks& t) { t.OnPlayerEnteredRoom(entered); });
            return;
        }
        case WireKind::PlayerLeft: {
            const int actor = in.I32();
            const bool inactive = in.Bool();
            if (!in.AtEnd() || !inRoom_) return;
            RoomPlayer* known = room_.Player(actor);
            if (!known) return;
            known->isInactive = inactive;
            // Copied before the erase below, which invalidates the pointer.
            const RoomPlayer left = *known;
            // An inactive player keeps the seat and its objects; one who is gone for good takes
            // every view it owned along, with no separate event for them.
            if (!inactive) {
                std::erase_if(room_.players, [actor](const RoomPlayer& p) { return p.actorNumber == actor; });
                std::erase_if(room_.views, [actor](const auto& v) { return v.second.ownerActor == actor; });
            }
            Notify([&](IRoomCallbacks& t) { t.OnPlayerLeftRoom(left); });
            return;
        }
        case WireKind::RoomPropertiesChanged: {
            in.I32();
            const RoomProperties changed = in.Properties(WireLimits::kMaxPropertiesPerSet);
            if (!in.AtEnd() || !inRoom_) return;
            // Merges: keys not named in the message keep their values, and the targets are given
            // just the changed ones.
            for (const auto& [key, value] : changed) room_.customProperties.insert_or_assign(key, value);
            Notify([&](IRoomCallbacks& t) { t.OnRoomPropertiesUpdate(changed); });
            return;
        }
        case WireKind::PlayerPropertiesChanged: {
            const int actor = in.I32();
            const RoomProperties changed = in.Properties(WireLimits::kMaxPropertiesPerSet);
            if (!in.AtEnd() || !inRoom_) return;
            RoomPlayer* player = room_.Player(actor);
            if (!player) return;
            for (const auto& [key, value] : changed) player->customProperties.insert_or_assign(key, value);
            const RoomPlayer updated = *player;
            Notify([&](IRoomCallbacks& t) { t.OnPlayerPropertiesUpdate(updated, changed); });
            return;
        }
        case WireKind::RoomFlagsChanged: {
            const bool open = in.Bool();
            const bool visible = in.Bool();
            const int playerTtl = in.I32();
            const int emptyTtl = in.I32();
            if (!in.AtEnd() || !inRoom_) return;
            room_.open = open;
            room_.visible = visible;
            room_.playerTtlMs = playerTtl;
            room_.emptyRoomTtlMs = emptyTtl;
            return;
        }
        case WireKind::MasterChanged: {
            const int actor = in.I32();
            if (!in.AtEnd() || !inRoom_) return;
            // Recorded even when that actor is not in the list; the event then stays out, as there
            // is no player to pass.
            room_.masterActor = actor;
            if (const RoomPlayer* master = room_.Player(actor)) {
                const RoomPlayer copy = *master;
                Notify([&](IRoomCallbacks& t) { t.OnMasterClientSwitched(copy); });
            }
            return;
        }
        case WireKind::Instantiated: {
            RoomView view;
            view.viewId = in.I32();
            view.ownerActor = in.I32();
            view.resource = in.Text(WireLimits::kMaxKeyBytes);
            if (!in.AtEnd() || !inRoom_) return;
            room_.views[view.viewId] = view;
            Notify([&](IRoomCallbacks& t) { t.OnObjectInstantiated(view); });
            return;
        }
        case WireKind::RpcCall: return OnRpcCall(in);
        case WireKind::LeftRoom:
            if (!inRoom_) return;
            LeaveRoomState();
            Notify([](IRoomCallbacks& t) { t.OnLeftRoom(); });
            return;
        default: return;
    }
}

// Decodes into a local RoomState and installs it only when the whole message has been read, so a
// broken answer leaves the current state alone.
void RoomClient::OnJoined(WireReader& in) {
    RoomState room;
    room.name = in.Text(WireLimits::kMaxNameBytes);
    const bool created = in.Bool();
    room.localActor = in.I32();
    std::string secret = in.Text(WireLimits::kMaxUserIdBytes);
    room.masterActor = in.I32();
    room.open = in.Bool();
    room.visible = in.Bool();
    room.maxPlayers = in.U8();
    room.playerTtlMs = in.I32();
    room.emptyRoomTtlMs = in.I32();
    room.customProperties = in.Properties(WireLimits::kMaxRoomProperties);
    const int players = in.U8();
    // Checking Ok() stops the loop once a read has failed, so a large count in a cut-off message
    // does not fill the list with empty players.
    for (int i = 0; in.Ok() && i < players; ++i) {
        RoomPlayer player;
        player.actorNumber = in.I32();
        player.nickname = in.Text(WireLimits::kMaxNameBytes);
        player.isInactive = in.Bool();
        player.customProperties = in.Properties(WireLimits::kMaxPlayerProperties);
        player.isLocal = player.actorNumber == room.localActor;
        room.players.push_back(std::move(player));
    }
    const int objects = in.I16();
    std::vector<RoomView> others;
    for (int i = 0; in.Ok() && i < objects; ++i) {
        RoomView view;
        view.viewId = in.I32();
        view.ownerActor = in.I32();
        view.resource = in.Text(WireLimits::kMaxKeyBytes);
        view.isMine = view.ownerActor == room.localActor;
        room.views[view.viewId] = view;
        // Holds the local player's own views too, marked isMine, which a returning player needs to
        // rebuild them. Being a separate list, it stays intact if a handler changes room_.views.
        others.push_back(view);
    }
    if (!in.AtEnd()) return;
    room_ = std::move(room);
    secret_ = std::move(secret);
    inRoom_ = true;
    nextViewNumber_ = 1;
    // The room is already in place here, so handlers can read it. Creation is reported before
    // joining, and objects come last.
    if (created) Notify([](IRoomCallbacks& t) { t.OnCreatedRoom(); });
    Notify([](IRoomCallbacks& t) { t.OnJoinedRoom(); });
    // A late joiner (or a returning player) is told of every object already in the room.
    for (const RoomView& view : others) Notify([&](IRoomCallbacks& t) { t.OnObjectInstantiated(view); });
}

void RoomClient::OnFailed(WireReader& in) {
    const auto op = static_cast<WireKind>(in.U8());
    const int code = in.I16();
    const std::string message = in.Text(WireLimits::kMaxTextBytes);
    if (!in.AtEnd()) return;
    // The first byte names the request that failed. JoinRoom, RejoinRoom and any other kind share
    // OnJoinRoomFailed.
    switch (op) {
        case WireKind::CreateRoom: Notify([&](IRoomCallbacks& t) { t.OnCreateRoomFailed(code, message); }); break;
        case WireKind::JoinRandom: Notify([&](IRoomCallbacks& t) { t.OnJoinRandomFailed(code, message); }); break;
        default: Notify([&](IRoomCallbacks& t) { t.OnJoinRoomFailed(code, message); }); break;
    }
}

void RoomClient::OnRpcCall(WireReader& in) {
    const int viewId = in.I32();
    const std::string method = in.Text(WireLimits::kMaxKeyBytes);
    const int sender = in.I32();
    const std::vector<RoomValue> args = in.Values(WireLimits::kMaxArguments);
    if (!in.AtEnd() || !inRoom_) return;
    const auto it = rpcs_.find({viewId, method});
    // A call without a registered handler is dropped and not kept for later, so handlers must be
    // registered before calls for the view arrive.
    if (it == rpcs_.end()) return;
    const RpcHandler handler = it->second;
    handler(args, RpcInfo{sender});
}

}  // namespace Platform::Rooms
