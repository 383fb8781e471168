// What the service refuses, whoever asks: nothing a peer sends is taken on trust.
#include <gtest/gtest.h>

#include "platform/rooms/wire/WireKind.h"
#include "platform/rooms/wire/WireLimits.h"
#include "platform/rooms/wire/WireReader.h"
#include "tests/server/rooms/support/RoomsFixture.h"

namespace VeriviTest {
namespace {

using namespace Platform::Rooms;

// Every test starts with the master and the guest in one room and the master's player object known
// to both. Each client has a handler for every method named below, including the ones the service
// must refuse, so a call that slipped through would show up in `delivered` and not vanish for want
// of a handler.
class Authorisation : public TwoInRoom {
protected:
    // The base SetUp has to run first because it provides `master` and `guest`. The wait for
    // object 1001 comes before the handlers so that both clients hold the view when calls are
    // addressed to it.
    void SetUp() override {
        TwoInRoom::SetUp();
        masterView = master->Client().Instantiate("PunOnlinePlayer");
        ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return guest->Saw("object 1001 1 PunOnlinePlayer"); }));
        for (RoomTestClient* c : {master.get(), guest.get()}) {
            for (const char* method : {"SetVeriviRotation", "OnReady", "OnChatReceived_RPC"}) {
                c->Client().RegisterRpc(1, method, [method](const std::vector<RoomValue>&, const RpcInfo& info) {
                    delivered.push_back(std::string(method) + " from " + std::to_string(info.senderActor));
                });
            }
            for (const char* method : {"OnShoot", "SetTrajectory", "OnNetworPlayerDataRecieved_RPC", "Teleport"}) {
                c->Client().RegisterRpc(masterView, method, [method](const std::vector<RoomValue>&, const RpcInfo& info) {
                    delivered.push_back(std::string(method) + " from " + std::to_string(info.senderActor));
                });
            }
        }
        // The list is static and outlives each fixture object, so it is emptied on both sides of a
        // test.
        delivered.clear();
    }
    void TearDown() override { delivered.clear(); }

    // Both clients' handlers append here, which is why a case must clear it and why its calls use
    // RpcTarget::Others: a call that also ran on the sender would add a second entry.
    static inline std::vector<std::string> delivered;
    int masterView = 0;
};

// The exact line RoomTestClient logs in OnOperationRefused for this code, to be compared whole by
// Saw.
const std::string kNotAllowed = "refused " + std::to_string(static_cast<int>(WireCode::NotAllowed));

TEST_F(Authorisation, CallsOnlyFromWhoMaySendThem) {
    struct Case {
        const char* what;
        bool fromMaster;
        int view;  // 0: the master's player object
        const char* method;
        bool delivered;
    };
    // View 5001 is never instantiated and has no handler, so there the refusal line is the real
    // evidence. "Teleport" does have handlers on the master's object, so its silence shows that
    // the service stopped it.
    const Case cases[] = {
        {"master's rack rotation", true, 1, "SetVeriviRotation", true},
        {"non-master rack rotation", false, 1, "SetVeriviRotation", false},
        {"ready report from any member", false, 1, "OnReady", true},
        {"chat from any member", false, 1, "OnChatReceived_RPC", true},
        {"shot through the sender's own object", true, 0, "OnShoot", true},
        {"shot through another's object", false, 0, "OnShoot", false},
        {"aim through another's object", false, 0, "SetTrajectory", false},
        {"team-play call", true, 0, "OnNetworPlayerDataRecieved_RPC", false},
        {"unknown method", true, 0, "Teleport", false},
        {"call on a view that does not exist", true, 5001, "OnShoot", false},
    };
    // For "shot through another's object" the guest sends, the master receives and view 0 becomes
    // masterView, so the guest fires through object 1001, which actor 1 owns. The guest must log
    // the refusal and `delivered` must stay empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomTestClient& sender = c.fromMaster ? *master : *guest;
        RoomTestClient& receiver = c.fromMaster ? *guest : *master;
        // A refusal left from an earlier case would satisfy the wait below at once, before this
        // case had its answer.
        sender.ClearEvents();
        delivered.clear();
        sender.Client().Rpc(c.view == 0 ? masterView : c.view, c.method, RpcTarget::Others, {RoomValue{1}});
        const std::string expected = std::string(c.method) + " from " + std::to_string(sender.Actor());
        if (c.delivered) {
            ASSERT_TRUE(PumpUntil({&sender, &receiver}, [&] { return !delivered.empty(); }));
            // Comparing the whole list checks three things together: the call arrived once, under
            // the right method, and with the sender's real actor number.
            EXPECT_EQ(delivered, std::vector<std::string>{expected});
            EXPECT_TRUE(sender.Events().empty());
        } else {
            ASSERT_TRUE(PumpUntil({&sender, &receiver}, [&] { return sender.Saw(kNotAllowed); }));
            // The refusal may reach the sender before a wrongly relayed call reaches the receiver,
            // so both are served a little longer before silence counts as proof.
            PumpFor({&sender, &receiver}, std::chrono::milliseconds(30));
            EXPECT_TRUE(delivered.empty());
        }
    }
}

TEST_F(Authorisation, PropertiesAndFlagsOnlyWhereTheSenderMayWrite) {
    struct Case {
        const char* what;
        bool fromMaster;
        std::function<void(IRoomClient&)> ask;
    };
    // Being the master is not enough: two of these requests come from the master and are refused
    // for what they ask. `kMaxTtlMs + 1` is the smallest value over the cap.
    const Case cases[] = {
        {"non-master room action", false, [](IRoomClient& c) { c.SetRoomProperties({{"ra", 1}}); }},
        {"lobby key after creation", true, [](IRoomClient& c) { c.SetRoomProperties({{"C0", 3}}); }},
        {"time-to-live over the cap", true, [](IRoomClient& c) { c.SetPlayerTtl(WireLimits::kMaxTtlMs + 1); }},
        {"negative time-to-live", false, [](IRoomClient& c) { c.SetEmptyRoomTtl(-1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomTestClient& sender = c.fromMaster ? *master : *guest;
        RoomTestClient& other = c.fromMaster ? *guest : *master;
        sender.ClearEvents();
        // The other member's log must stay empty of events of any kind, so everything from before
        // the request has to go first.
        other.ClearEvents();
        c.ask(sender.Client());
        ASSERT_TRUE(PumpUntil({&sender, &other}, [&] { return sender.Saw(kNotAllowed); }));
        PumpFor({&sender, &other}, std::chrono::milliseconds(30));
        EXPECT_TRUE(other.Events().empty());
    }
    // Refusals must also leave the room as it was. C0 is still 2, not the 3 that was asked for,
    // and the time-to-live over the cap has not replaced the zero.
    const RoomState& room = *master->Client().CurrentRoom();
    EXPECT_EQ(room.customProperties.count("ra"), 0u);
    EXPECT_EQ(room.customProperties.at("C0"), RoomValue{2});
    EXPECT_EQ(room.playerTtlMs, 0);
}

// Messages the client library never builds, sent by a bare peer that has joined the room.
TEST_F(Authorisation, ForgedAndMalformedMessagesAreRefusedAndNothingIsRelayed) {
    RawRoomPeer raw;
    ASSERT_TRUE(raw.Connect(server_.RoomsPort()));
    // The room is full; the guest's final leave makes a seat for the bare peer.
    guest->Client().LeaveRoom(false);
    // The leave and the bare peer's join travel on separate connections, so joining before the
    // service has freed the seat could meet a full room.
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return master->Saw("left 2 final"); }));
    raw.Send(WireWriter(WireKind::JoinRoom).Text("room"));
    const auto joined = raw.Receive();
    // The first byte of a message is its kind. The optional is tested first, so a timeout fails
    // the assertion without being dereferenced.
    ASSERT_TRUE(joined && (*joined)[0] == static_cast<std::uint8_t>(WireKind::Joined));
    // Reads up to five messages and skips those of other kinds, since ordinary room traffic can
    // arrive ahead of the answer. In a refusal one byte is stepped over and the 16-bit code
    // follows. Zero means that no refusal was found.
    const auto refusedCode = [&raw]() -> int {
        for (int i = 0; i < 5; ++i) {
            const auto message = raw.Receive();
            if (!message) return 0;
            WireReader in(*message);
            if (in.U8() != static_cast<std::uint8_t>(WireKind::Refused)) continue;
            in.U8();
            return in.I16();
        }
        return 0;
    };
    delivered.clear();
    master->ClearEvents();

    // A call that names its own sender: the wire has no such field, so the message is malformed.
    raw.Send(WireWriter(WireKind::Rpc).I32(1).Text("OnReady").Values({RoomValue{1}}).I32(1));
    // Each answer is read before the next message goes out, so a code cannot be credited to the
    // wrong message. OnReady on view 1 is open to any member, so this refusal is for the message's
    // shape and not for its sender.
    EXPECT_EQ(refusedCode(), static_cast<int>(WireCode::Malformed));
    // Another player's properties.
    raw.Send(WireWriter(WireKind::SetPlayerProperties).I32(1).Properties({{"ps", 2}}));
    // Actor 1 is the master, not the bare peer.
    EXPECT_EQ(refusedCode(), static_cast<int>(WireCode::NotAllowed));
    // A view id in another player's block.
    raw.Send(WireWriter(WireKind::Instantiate).I32(1002).Text("PunOnlinePlayer"));
    // The master's own object is 1001, so 1002 lies in the same block.
    EXPECT_EQ(refusedCode(), static_cast<int>(WireCode::NotAllowed));
    // Reopening a room for strangers.
    raw.Send(WireWriter(WireKind::SetRoomFlags).U8(kFlagOpen).Bool(true).Bool(false).I32(0).I32(0));
    EXPECT_EQ(refusedCode(), static_cast<int>(WireCode::NotAllowed));
    // Text over its limit, and a message cut short.
    raw.Send(WireWriter(WireKind::SetRoomProperties).Properties({{"big", std::string(WireLimits::kMaxTextBytes + 1, 'x')}}));
    EXPECT_EQ(refusedCode(), static_cast<int>(WireCode::Malformed));
    // Only the last byte is dropped, so everything before it is well formed and the reader runs
    // out inside the final value.
    auto cut = WireWriter(WireKind::SetRoomProperties).Properties({{"k", 1}}).Bytes();
    cut.pop_back();
    raw.Send(cut);
    EXPECT_EQ(refusedCode(), static_cast<int>(WireCode::Malformed));

    // The master has not been served since the guest left. Without this its log and its copy of
    // the room would look untouched even if the service had relayed something.
    PumpFor({master.get()}, std::chrono::milliseconds(50));
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(master->Client().CurrentRoom()->Player(1)->customProperties.count("ps"), 0u);
    EXPECT_EQ(master->Client().CurrentRoom()->customProperties.count("big"), 0u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // Other events, such as the bare peer entering, are allowed.
    for (const std::string& e : master->Events()) EXPECT_EQ(e.rfind("roomProps", 0), std::string::npos) << e;
}

}  // namespace
}  // namespace VeriviTest
