/*
 * Runs the rooms on one ENet host, in one loop. Run takes network events, OnReceive picks a
 * handler by the message's first byte, and the handler reads its fields, checks them, changes the
 * Room and sends the outcome. A seat holds a client's id, which leads through peersById_ and
 * clients_ to the connection, while client.room points at the room itself. Rooms are destroyed
 * only when they have no active seat, so no client keeps a pointer to a dead one. Nothing here
 * takes a lock, so the handlers must stay on the thread of Run.
 */
#include "server/rooms/RoomServer.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/rooms/wire/WireLimits.h"
#include "server/rooms/LobbyFilter.h"
#include "server/rooms/RejoinSecret.h"
#include "server/rooms/RpcPolicy.h"

namespace VeriviServer {

using Platform::Rooms::RoomProperties;
using Platform::Rooms::RoomValue;
using Platform::Rooms::WireCode;
using Platform::Rooms::WireKind;
using Platform::Rooms::WireReader;
using Platform::Rooms::WireWriter;
namespace Limits = Platform::Rooms::WireLimits;

namespace {

// Also bounds the Joined message, which lists every object of the room.
constexpr std::size_t kMaxRoomObjects = 64;
// Measured on clock_, so a fake clock that stands still does not bring on a sweep; AdvanceClock
// sweeps by itself.
constexpr std::int64_t kSweepEveryMs = 50;
// The longest that one turn of the loop waits for an event, and so roughly how late an idle server
// notices `stop`.
constexpr enet_uint32 kServiceWaitMs = 5;

// The room action key: only the master writes it, and its value 1 starts a new match of the room.
constexpr const char* kRoomActionKey = "ra";

// Fills the digits from the right, four bits at a time, and keeps leading zeros: 0x2f becomes
// 000000000000002f.
std::string Hex(std::uint64_t bits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, bits >>= 4) text[static_cast<std::size_t>(i)] = kHex[bits & 15];
    return text;
}

}  // namespace

// A constructor that throws does not get its destructor run, so each failure after enet_initialize
// has to undo it here.
RoomServer::RoomServer(const Options& options) : clock_(options.fakeClock), random_(std::random_device{}()) {
    if (enet_initialize() != 0) throw std::runtime_error("cannot start the network library");
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, options.host.c_str()) != 0) {
        enet_deinitialize();
        throw std::runtime_error("rooms: bad address " + options.host);
    }
    address.port = static_cast<enet_uint16>(options.port);
    // One channel, number 0, is used both ways; the two zeros set no bandwidth limit.
    host_ = enet_host_create(&address, options.maxClients, 1, 0, 0);
    if (!host_) {
        enet_deinitialize();
        throw std::runtime_error("rooms: cannot listen on " + options.host + ":" + std::to_string(options.port));
    }
    // ENet drops larger packets itself before it gathers their fragments.
    host_->maximumPacketSize = Limits::kMaxMessageBytes;
    // Port 0 lets the system choose, so the port really in use is read back from the socket.
    ENetAddress bound{};
    port_ = enet_socket_get_address(host_->socket, &bound) == 0 ? bound.port : options.port;
}

// The host must go before the library it belongs to is shut down.
RoomServer::~RoomServer() {
    if (host_) enet_host_destroy(host_);
    enet_deinitialize();
}

void RoomServer::Run(const std::atomic<bool>& stop) {
    while (!stop.load()) {
        ENetEvent event;
        // Only this call waits. The inner loop then empties the queue of events already gathered,
        // so a burst is handled before the timers are looked at.
        int got = enet_host_service(host_, &event, kServiceWaitMs);
        while (got > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT: OnConnect(event.peer); break;
                case ENET_EVENT_TYPE_DISCONNECT: OnDisconnect(event.peer); break;
                case ENET_EVENT_TYPE_RECEIVE: {
                    const auto it = clients_.find(event.peer);
                    if (it != clients_.end() && event.channelID == 0) {
                        OnReceive(it->second, {event.packet->data, event.packet->dataLength});
                    }
                    // A received packet belongs to the receiver. It is freed after OnReceive,
                    // which reads straight from its bytes, and also when the message was ignored.
                    enet_packet_destroy(event.packet);
                    break;
                }
                case ENET_EVENT_TYPE_NONE: break;
            }
            got = enet_host_check_events(host_, &event);
        }
        if (got < 0) std::fprintf(stderr, "verivi-server: rooms: network error\n");
        if (clock_.NowMs() - lastSweepMs_ >= kSweepEveryMs) SweepTimers();
        // Sends what the handlers queued right away, not at the next turn's service call.
        enet_host_flush(host_);
    }
}

void RoomServer::OnConnect(ENetPeer* peer) {
    Client client;
    // Seats remember this id instead of the peer, because ENet uses the same peer again for later
    // connections.
    client.id = nextClientId_++;
    client.peer = peer;
    peersById_[client.id] = peer;
    clients_.emplace(peer, std::move(client));
}

void RoomServer::OnDisconnect(ENetPeer* peer) {
    const auto it = clients_.find(peer);
    if (it == clients_.end()) return;
    // A dropped connection keeps the seat as a leave "as inactive" does.
    if (it->second.room) LeaveCurrentRoom(it->second, true);
    // The leave above still works on this Client, so its entries go last.
    peersById_.erase(it->second.id);
    clients_.erase(it);
}

// Returns null when the connection is already gone, which callers must expect.
RoomServer::Client* RoomServer::ClientById(std::uint32_t id) {
    const auto it = peersById_.find(id);
    if (it == peersById_.end()) return nullptr;
    const auto c = clients_.find(it->second);
    return c == clients_.end() ? nullptr : &c->second;
}

// An empty packet gets no answer, as there is no kind to name in one. The greeting has to come
// first because it sets the nickname and user id that EnterSeat copies into the seat.
void RoomServer::OnReceive(Client& client, std::span<const std::uint8_t> bytes) {
    WireReader in(bytes);
    const auto kind = static_cast<WireKind>(in.U8());
    if (!in.Ok()) return;
    if (!client.greeted && kind != WireKind::Hello) {
        Refuse(client, kind, WireCode::NotAllowed, "say hello first");
        return;
    }
    switch (kind) {
        case WireKind::Hello: Hello(client, in); break;
        case WireKind::JoinRandom: JoinRandom(client, in); break;
        case WireKind::CreateRoom: CreateRoom(client, in); break;
        case WireKind::JoinRoom: JoinRoom(client, in); break;
        case WireKind::RejoinRoom: RejoinRoom(client, in); break;
        case WireKind::LeaveRoom: LeaveRoom(client, in); break;
        case WireKind::SetRoomProperties: SetRoomProperties(client, in); break;
        case WireKind::SetPlayerProperties: SetPlayerProperties(client, in); break;
        case WireKind::SetRoomFlags: SetRoomFlags(client, in); break;
        case WireKind::Instantiate: Instantiate(client, in); break;
        case WireKind::Rpc: Rpc(client, in); break;
        case WireKind::AdvanceClock: AdvanceClock(client, in); break;
        default: Refuse(client, kind, WireCode::Malformed, "unknown message"); break;
    }
}

void RoomServer::Hello(Client& client, WireReader& in) {
    std::string nickname = in.Text(Limits::kMaxNameBytes);
    std::string userId = in.Text(Limits::kMaxUserIdBytes);
    if (!in.AtEnd()) return Refuse(client, WireKind::Hello, WireCode::Malformed, "malformed hello");
    if (client.greeted) return Refuse(client, WireKind::Hello, WireCode::NotAllowed, "already greeted");
    client.greeted = true;
    client.nickname = std::move(nickname);
    // A client that sends no user id gets 32 random hex digits; Welcome tells it which id is in
    // use.
    client.userId = userId.empty() ? Hex(random_()) + Hex(random_()) : std::move(userId);
    Send(client, WireWriter(WireKind::Welcome).Text(client.userId));
}

// Gathers all rooms that fit and picks one with equal chance. The filter sees only the listed
// properties, and a maxPlayers of 0 means any size.
void RoomServer::JoinRandom(Client& client, WireReader& in) {
    const std::string lobby = in.Text(Limits::kMaxNameBytes);
    const std::string filterText = in.Text(Limits::kMaxFilterBytes);
    const int maxPlayers = in.U8();
    if (!in.AtEnd()) return Fail(client, WireKind::JoinRandom, WireCode::Malformed, "malformed request");
    if (client.room) return Fail(client, WireKind::JoinRandom, WireCode::AlreadyInRoom, "already in a room");
    const auto filter = LobbyFilter::Parse(filterText);
    if (!filter) return Fail(client, WireKind::JoinRandom, WireCode::Malformed, "filter not understood");
    std::vector<Room*> eligible;
    for (auto& [name, room] : rooms_) {
        if (room->Lobby() != lobby || !room->Visible() || !room->Open() || room->IsFull()) continue;
        if (maxPlayers != 0 && room->MaxPlayers() != maxPlayers) continue;
        // A room that only waits for its players to return is passed over here, though JoinRoom
        // can still enter it by name.
        if (room->ActiveCount() == 0) continue;
        if (filter->Matches(room->ListedProps())) eligible.push_back(room.get());
    }
    if (eligible.empty()) return Fail(client, WireKind::JoinRandom, WireCode::NoMatch, "no match found");
    std::uniform_int_distribution<std::size_t> pick(0, eligible.size() - 1);
    EnterSeat(client, *eligible[pick(random_)], false);
}

void RoomServer::CreateRoom(Client& client, WireReader& in) {
    std::string name = in.Text(Limits::kMaxNameBytes);
    std::string lobby = in.Text(Limits::kMaxNameBytes);
    const bool visible = in.Bool();
    const bool open = in.Bool();
    const int maxPlayers = in.U8();
    RoomProperties props = in.Properties(Limits::kMaxRoomProperties);
    const std::size_t keyCount = in.U8();
    std::vector<std::string> keys;
    // Stops at the limit whatever count was sent; the larger count is then refused below.
    for (std::size_t i = 0; in.Ok() && i < keyCount && i < Limits::kMaxRoomProperties; ++i) {
        keys.push_back(in.Text(Limits::kMaxKeyBytes));
    }
    if (!in.AtEnd() || keyCount > Limits::kMaxRoomProperties) {
        return Fail(client, WireKind::CreateRoom, WireCode::Malformed, "malformed request");
    }
    if (client.room) return Fail(client, WireKind::CreateRoom, WireCode::AlreadyInRoom, "already in a room");
    if (maxPlayers < 1 || maxPlayers > Limits::kMaxPlayersPerRoom) {
        return Fail(client, WireKind::CreateRoom, WireCode::NotAllowed, "maximum players out of range");
    }
    // Only a name chosen by the client can be taken, since FreshRoomName looks for a free one
    // itself.
    if (name.empty()) {
        name = FreshRoomName();
    } else if (rooms_.count(name)) {
        return Fail(client, WireKind::CreateRoom, WireCode::NameTaken, "room name taken");
    }
    auto room = std::make_unique<Room>(name, std::move(lobby), visible, open, maxPlayers, std::move(props),
                                       std::move(keys));
    // The pointer is moved into rooms_ next, so the reference is taken first; the Room itself
    // stays where it is.
    Room& created = *room;
    rooms_.emplace(name, std::move(room));
    // The creator sits down at once. Until then the room has no active player and would count as
    // expired in a sweep.
    EnterSeat(client, created, true);
}

// Shared by JoinRoom and RejoinRoom, and answers the client itself before it returns false. The
// token is taken last, so a malformed request or one from inside a room costs nothing, while a
// wrong name or secret has been paid for.
bool RoomServer::MayJoinByName(Client& client, WireKind op, const WireReader& in) {
    if (!in.AtEnd()) {
        Fail(client, op, WireCode::Malformed, "malformed request");
        return false;
    }
    if (client.room) {
        Fail(client, op, WireCode::AlreadyInRoom, "already in a room");
        return false;
    }
    // Friend rooms are found by a short code alone (and seats by a secret), so guessing is slowed
    // down per client.
    if (!client.joinsByName.Take(clock_.NowMs())) {
        Fail(client, op, WireCode::RateLimited, "too many joins, try again later");
        return false;
    }
    return true;
}

// Visibility is not checked, so a hidden room can be entered by its name.
void RoomServer::JoinRoom(Client& client, WireReader& in) {
    const std::string name = in.Text(Limits::kMaxNameBytes);
    if (!MayJoinByName(client, WireKind::JoinRoom, in)) return;
    const auto it = rooms_.find(name);
    if (it == rooms_.end()) return Fail(client, WireKind::JoinRoom, WireCode::RoomGone, "room does not exist");
    Room& room = *it->second;
    if (!room.Open()) return Fail(client, WireKind::JoinRoom, WireCode::RoomClosed, "room closed");
    if (room.IsFull()) return Fail(client, WireKind::JoinRoom, WireCode::RoomFull, "room full");
    EnterSeat(client, room, false);
}

// Neither Open nor IsFull is asked: the seat was never given up, so a closed or full room takes
// its player back with the same actor number, properties and objects.
void RoomServer::RejoinRoom(Client& client, WireReader& in) {
    const std::string name = in.Text(Limits::kMaxNameBytes);
    const std::string secret = in.Text(Limits::kMaxUserIdBytes);
    if (!MayJoinByName(client, WireKind::RejoinRoom, in)) return;
    const auto it = rooms_.find(name);
    if (it == rooms_.end()) {
        return Fail(client, WireKind::RejoinRoom, WireCode::RoomGone, "room no longer exists");
    }
    Room& room = *it->second;
    RoomSeat* seat = nullptr;
    for (const RoomSeat& candidate : room.Seats()) {
        // Every seat is compared, so the time taken does not tell which one came close.
        if (RejoinSecret::Matches(candidate.secret, secret) && !seat) seat = room.SeatOfActor(candidate.actor);
    }
    if (!seat) return Fail(client, WireKind::RejoinRoom, WireCode::BadSecret, "no seat for this player");
    // The old connection may not have been noticed as dropped yet; the seat follows the secret.
    if (!seat->Inactive()) {
        if (Client* old = ClientById(seat->client)) {
            // Cleared so that the old connection, when it drops later, does not leave the room on
            // behalf of a seat it no longer has.
            old->room = nullptr;
            Send(*old, WireWriter(WireKind::LeftRoom));
        }
    }
    room.Reactivate(*seat, client.id);
    client.room = &room;
    // Needed when everyone was away: if master 1 is still gone and actor 2 returns, 2 becomes
    // master.
    const bool masterChanged = room.PickMasterIfNeeded();
    // Joined already names the new master, which is why this client is left out of the two
    // broadcasts that follow.
    SendJoined(client, room, *seat, false);
    Broadcast(room, WireWriter(WireKind::PlayerEntered).I32(seat->actor).Text(seat->nickname).Properties(seat->props),
              client.id);
    if (masterChanged) Broadcast(room, WireWriter(WireKind::MasterChanged).I32(room.Master()), client.id);
}

void RoomServer::LeaveRoom(Client& client, WireReader& in) {
    const bool keepSeat = in.Bool();
    if (!in.AtEnd()) return Refuse(client, WireKind::LeaveRoom, WireCode::Malformed, "malformed request");
    if (!client.room) return Refuse(client, WireKind::LeaveRoom, WireCode::NotInRoom, "not in a room");
    LeaveCurrentRoom(client, keepSeat);
    Send(client, WireWriter(WireKind::LeftRoom));
}

// Every key is checked before the first is written, so a refused request changes nothing. The
// listed keys stay as they were at creation.
void RoomServer::SetRoomProperties(Client& client, WireReader& in) {
    const RoomProperties changed = in.Properties(Limits::kMaxPropertiesPerSet);
    if (!in.AtEnd() || changed.empty()) {
        return Refuse(client, WireKind::SetRoomProperties, WireCode::Malformed, "malformed properties");
    }
    if (!client.room) return Refuse(client, WireKind::SetRoomProperties, WireCode::NotInRoom, "not in a room");
    Room& room = *client.room;
    const RoomSeat* seat = room.SeatOfClient(client.id);
    std::size_t added = 0;
    for (const auto& [key, value] : changed) {
        if (room.IsListedKey(key)) {
            return Refuse(client, WireKind::SetRoomProperties, WireCode::NotAllowed, key + " is fixed");
        }
        if (key == kRoomActionKey && seat->actor != room.Master()) {
            return Refuse(client, WireKind::SetRoomProperties, WireCode::NotAllowed, "only the master sets ra");
        }
        // Only new keys count towards the limit: if 5 keys are sent and 3 exist, the room grows by
        // 2.
        if (!room.Props().count(key)) ++added;
    }
    if (room.Props().size() + added > Limits::kMaxRoomProperties) {
        return Refuse(client, WireKind::SetRoomProperties, WireCode::NotAllowed, "too many room properties");
    }
    for (const auto& [key, value] : changed) room.Props().insert_or_assign(key, value);
    // Done before the broadcast, so anyone who joins after it gets no objects of the previous
    // match.
    if (const auto it = changed.find(kRoomActionKey); it != changed.end() && it->second == RoomValue{1}) {
        room.DropAllObjects();
    }
    Broadcast(room, WireWriter(WireKind::RoomPropertiesChanged).I32(seat->actor).Properties(changed));
}

// The actor in the message has to be the sender's own. As with room properties, the size is
// checked before anything is written.
void RoomServer::SetPlayerProperties(Client& client, WireReader& in) {
    const std::int32_t actor = in.I32();
    const RoomProperties changed = in.Properties(Limits::kMaxPropertiesPerSet);
    if (!in.AtEnd() || changed.empty()) {
        return Refuse(client, WireKind::SetPlayerProperties, WireCode::Malformed, "malformed properties");
    }
    if (!client.room) return Refuse(client, WireKind::SetPlayerProperties, WireCode::NotInRoom, "not in a room");
    RoomSeat* seat = client.room->SeatOfClient(client.id);
    if (seat->actor != actor) {
        return Refuse(client, WireKind::SetPlayerProperties, WireCode::NotAllowed,
                      "a player sets only its own properties");
    }
    std::size_t added = 0;
    for (const auto& [key, value] : changed) added += seat->props.count(key) ? 0 : 1;
    if (seat->props.size() + added > Limits::kMaxPlayerProperties) {
        return Refuse(client, WireKind::SetPlayerProperties, WireCode::NotAllowed, "too many player properties");
    }
    for (const auto& [key, value] : changed) seat->props.insert_or_assign(key, value);
    Broadcast(*client.room, WireWriter(WireKind::PlayerPropertiesChanged).I32(actor).Properties(changed));
}

// The mask tells which of the four values count; the rest are read but not used. Any member may
// send this, not just the master.
void RoomServer::SetRoomFlags(Client& client, WireReader& in) {
    const std::uint8_t mask = in.U8();
    const bool open = in.Bool();
    const bool visible = in.Bool();
    const std::int32_t playerTtl = in.I32();
    const std::int32_t emptyTtl = in.I32();
    if (!in.AtEnd() || mask == 0 || mask > 15) {
        return Refuse(client, WireKind::SetRoomFlags, WireCode::Malformed, "malformed flags");
    }
    if (!client.room) return Refuse(client, WireKind::SetRoomFlags, WireCode::NotInRoom, "not in a room");
    using namespace Platform::Rooms;
    // A member may only close and hide its room, never reopen it for strangers.
    const bool opens = (mask & kFlagOpen) && open;
    const bool shows = (mask & kFlagVisible) && visible;
    const auto ttlOk = [](std::int32_t ms) { return ms >= 0 && ms <= Limits::kMaxTtlMs; };
    // All chosen values are judged together, so one bad value leaves every flag unchanged.
    if (opens || shows || ((mask & kFlagPlayerTtl) && !ttlOk(playerTtl)) ||
        ((mask & kFlagEmptyRoomTtl) && !ttlOk(emptyTtl))) {
        return Refuse(client, WireKind::SetRoomFlags, WireCode::NotAllowed, "room flags not allowed");
    }
    Room& room = *client.room;
    if (mask & kFlagOpen) room.Close();
    if (mask & kFlagVisible) room.Hide();
    // A leave works out its deadline at that moment, so seats already kept hold on to their old
    // one.
    if (mask & kFlagPlayerTtl) room.SetPlayerTtl(playerTtl);
    if (mask & kFlagEmptyRoomTtl) room.SetEmptyRoomTtl(emptyTtl);
    Broadcast(room, WireWriter(WireKind::RoomFlagsChanged)
                        .Bool(room.Open())
                        .Bool(room.Visible())
                        .I32(room.PlayerTtlMs())
                        .I32(room.EmptyRoomTtlMs()));
}

void RoomServer::Instantiate(Client& client, WireReader& in) {
    const std::int32_t viewId = in.I32();
    const std::string resource = in.Text(Limits::kMaxKeyBytes);
    if (!in.AtEnd() || resource.empty()) {
        return Refuse(client, WireKind::Instantiate, WireCode::Malformed, "malformed object");
    }
    if (!client.room) return Refuse(client, WireKind::Instantiate, WireCode::NotInRoom, "not in a room");
    Room& room = *client.room;
    const int actor = room.SeatOfClient(client.id)->actor;
    // Each actor has its own block of ids: actor 2 may use 2 * kViewBlock + 1 up to 3 * kViewBlock
    // - 1. Two players therefore cannot pick the same id, and an id already in use is refused
    // below.
    const bool inBlock = viewId / Limits::kViewBlock == actor && viewId % Limits::kViewBlock != 0 && viewId > 0;
    if (!inBlock || room.Object(viewId)) {
        return Refuse(client, WireKind::Instantiate, WireCode::NotAllowed, "view id not the sender's to use");
    }
    if (room.Objects().size() >= kMaxRoomObjects) {
        return Refuse(client, WireKind::Instantiate, WireCode::NotAllowed, "too many objects");
    }
    room.AddObject({viewId, actor, resource});
    Broadcast(room, WireWriter(WireKind::Instantiated).I32(viewId).I32(actor).Text(resource), client.id);
}

// Passes a call on to the other members once the policy for its method allows the sender. The
// actor number sent along comes from the seat, not from the message.
void RoomServer::Rpc(Client& client, WireReader& in) {
    const std::int32_t viewId = in.I32();
    const std::string method = in.Text(Limits::kMaxKeyBytes);
    const std::vector<RoomValue> args = in.Values(Limits::kMaxArguments);
    if (!in.AtEnd()) return Refuse(client, WireKind::Rpc, WireCode::Malformed, "malformed call");
    if (!client.room) return Refuse(client, WireKind::Rpc, WireCode::NotInRoom, "not in a room");
    // Taken before the method and view are checked, so calls refused for those reasons use up the
    // allowance too.
    if (!client.calls.Take(clock_.NowMs())) return Refuse(client, WireKind::Rpc, WireCode::RateLimited, "too many calls");
    Room& room = *client.room;
    const int actor = room.SeatOfClient(client.id)->actor;
    const auto sender = RpcPolicy::For(method);
    if (!sender) return Refuse(client, WireKind::Rpc, WireCode::NotAllowed, "unknown method " + method);
    // Ids below the first actor's block need no object in the room, as no player can create one
    // there.
    const bool sceneView = viewId > 0 && viewId < Limits::kViewBlock;
    const RoomObject* object = room.Object(viewId);
    if (!sceneView && !object) return Refuse(client, WireKind::Rpc, WireCode::NotAllowed, "no such view");
    if (*sender == RpcSender::Master && actor != room.Master()) {
        return Refuse(client, WireKind::Rpc, WireCode::NotAllowed, method + " only from the master");
    }
    // A view without an object has no owner, so such a method is refused on it for everyone.
    if (*sender == RpcSender::ViewOwner && (!object || object->owner != actor)) {
        return Refuse(client, WireKind::Rpc, WireCode::NotAllowed, method + " only from the view's owner");
    }
    Broadcast(room, WireWriter(WireKind::RpcCall).I32(viewId).Text(method).I32(actor).Values(args), client.id);
}

void RoomServer::AdvanceClock(Client& client, WireReader& in) {
    const std::int32_t ms = in.I32();
    if (!in.AtEnd()) return Refuse(client, WireKind::AdvanceClock, WireCode::Malformed, "malformed request");
    if (!clock_.Advance(ms)) return Refuse(client, WireKind::AdvanceClock, WireCode::NotAllowed, "clock is real");
    // Sweeps at once, so whatever the step made due is announced before the next message is
    // handled.
    SweepTimers();
}

// The last step of creating and joining alike; callers have already checked that there is room.
// The seat reference holds because no seat is added or removed before the end.
void RoomServer::EnterSeat(Client& client, Room& room, bool created) {
    RoomSeat& seat = room.AddSeat(client.id, client.nickname, client.userId);
    client.room = &room;
    const bool masterChanged = room.PickMasterIfNeeded();
    SendJoined(client, room, seat, created);
    Broadcast(room, WireWriter(WireKind::PlayerEntered).I32(seat.actor).Text(seat.nickname).Properties(seat.props),
              client.id);
    // The creator became master inside AddSeat, so nothing is announced then. This is for a
    // newcomer who takes over while the former master is away.
    if (masterChanged) Broadcast(room, WireWriter(WireKind::MasterChanged).I32(room.Master()), client.id);
}

// Gives the newcomer the whole state of the room, with all properties and not just the listed
// ones. This is the one message that carries the seat's secret. Readers must take the fields in
// exactly this order.
void RoomServer::SendJoined(Client& client, Room& room, const RoomSeat& seat, bool created) {
    WireWriter out(WireKind::Joined);
    out.Text(room.Name())
        .Bool(created)
        .I32(seat.actor)
        .Text(seat.secret)
        .I32(room.Master())
        .Bool(room.Open())
        .Bool(room.Visible())
        .U8(static_cast<std::uint8_t>(room.MaxPlayers()))
        .I32(room.PlayerTtlMs())
        .I32(room.EmptyRoomTtlMs())
        .Properties(room.Props());
    // Each list is preceded by its length. Both fit their types: seats stay within a maximum that
    // was itself read from one byte, and objects within kMaxRoomObjects.
    out.U8(static_cast<std::uint8_t>(room.Seats().size()));
    for (const RoomSeat& s : room.Seats()) out.I32(s.actor).Text(s.nickname).Bool(s.Inactive()).Properties(s.props);
    out.I16(static_cast<std::int16_t>(room.Objects().size()));
    for (const RoomObject& o : room.Objects()) out.I32(o.viewId).I32(o.owner).Text(o.resource);
    Send(client, out);
}

// The client must be in a room. That room may be destroyed at the end, so callers must not use it
// afterwards.
void RoomServer::LeaveCurrentRoom(Client& client, bool keepSeat) {
    Room& room = *client.room;
    // Read before the leave, which may remove the seat.
    const int actor = room.SeatOfClient(client.id)->actor;
    const bool kept = room.Leave(client.id, keepSeat, clock_.NowMs());
    client.room = nullptr;
    // By now the leaver's seat is gone or inactive, so only those who stay are told.
    Broadcast(room, WireWriter(WireKind::PlayerLeft).I32(actor).Bool(kept));
    AnnounceMasterIfChanged(room);
    // With an empty-room time-to-live of 0, the room goes as soon as its last active player does.
    if (room.ExpiredEmpty(clock_.NowMs())) DestroyRoom(room.Name());
}

void RoomServer::AnnounceMasterIfChanged(Room& room) {
    if (room.PickMasterIfNeeded()) Broadcast(room, WireWriter(WireKind::MasterChanged).I32(room.Master()));
}

// Needs no new master: only inactive seats expire, and the leave that made them inactive has
// already dealt with it.
void RoomServer::SweepTimers() {
    const std::int64_t now = clock_.NowMs();
    lastSweepMs_ = now;
    // Names are collected first, because erasing a room inside the loop would break the walk over
    // rooms_.
    std::vector<std::string> gone;
    for (auto& [name, room] : rooms_) {
        for (const int actor : room->ExpireSeats(now)) {
            Broadcast(*room, WireWriter(WireKind::PlayerLeft).I32(actor).Bool(false));
        }
        if (room->ExpiredEmpty(now)) gone.push_back(name);
    }
    for (const std::string& name : gone) DestroyRoom(name);
}

void RoomServer::DestroyRoom(const std::string& name) { rooms_.erase(name); }

std::string RoomServer::FreshRoomName() {
    for (;;) {
        std::string name = Hex(random_());
        if (!rooms_.count(name)) return name;
    }
}

void RoomServer::Send(Client& client, const WireWriter& message) {
    ENetPacket* packet =
        enet_packet_create(message.Bytes().data(), message.Bytes().size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes over the packet only when the send succeeds; otherwise it has to be freed here. A
    // failed send is not reported to the caller.
    if (packet && enet_peer_send(client.peer, 0, packet) != 0) enet_packet_destroy(packet);
}

// Reaches active members only. Players who are away get the current state in Joined when they
// return.
void RoomServer::Broadcast(Room& room, const WireWriter& message, std::uint32_t except) {
    for (const RoomSeat& seat : room.Seats()) {
        if (seat.Inactive() || seat.client == except) continue;
        if (Client* member = ClientById(seat.client)) Send(*member, message);
    }
}

// Answers a join or create that did not work, so the client can tell it from Refused, which has
// the same fields.
void RoomServer::Fail(Client& client, WireKind op, WireCode code, const std::string& message) {
    Send(client, WireWriter(WireKind::Failed).U8(static_cast<std::uint8_t>(op)).I16(static_cast<std::int16_t>(code)).Text(message));
}

// Answers every other request that is turned down, and any message sent before the greeting, joins
// included.
void RoomServer::Refuse(Client& client, WireKind op, WireCode code, const std::string& message) {
    Send(client, WireWriter(WireKind::Refused).U8(static_cast<std::uint8_t>(op)).I16(static_cast<std::int16_t>(code)).Text(message));
}

}  // namespace VeriviServer
