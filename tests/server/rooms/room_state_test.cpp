// Properties and their change events, the master client, networked objects, remote calls, ping.
#include <gtest/gtest.h>

#include "tests/server/rooms/support/RoomsFixture.h"

namespace VeriviTest {
namespace {

using Platform::Rooms::RoomValue;
using Platform::Rooms::RpcInfo;
using Platform::Rooms::RpcTarget;

// Within this namespace the name means the fixture and not the library's RoomState, so the tests
// hold the room through auto.
class RoomState : public TwoInRoom {};

TEST_F(RoomState, PropertyChangesReachEveryMemberIncludingTheSetterInOrder) {
    guest->Client().SetLocalPlayerProperties({{"ps", 1}, {"ppd", std::string("{\"playerName\":\"guest\"}")}});
    master->Client().SetRoomProperties({{"ra", 1}});
    master->Client().SetRoomProperties({{"ra", 2}});
    // The guest's and the master's changes travel on their own connections, so only each sender's
    // own changes keep their order; wait for both kinds before reading.
    const std::string guestProps = "playerProps 2 ppd={\"playerName\":\"guest\"} ps=1";
    // "ra=2" is the later of the two room changes, so once a client has it the first must have
    // arrived as well.
    const auto done = [&] {
        return master->Saw("roomProps ra=2") && guest->Saw("roomProps ra=2") && master->Saw(guestProps) &&
               guest->Saw(guestProps);
    };
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, done));
    for (RoomTestClient* c : {master.get(), guest.get()}) {
        // The setter too must hear of its change exactly once, not once locally and again from the
        // service.
        EXPECT_EQ(c->Count(guestProps), 1);
        // One stream: the first "ra" arrives before the second.
        const auto& e = c->Events();
        // If "ra=1" were missing, find would give the end of the log, which is not before
        // anything, so this also proves that it arrived.
        EXPECT_LT(std::find(e.begin(), e.end(), "roomProps ra=1"), std::find(e.begin(), e.end(), "roomProps ra=2"));
        const auto& room = *c->Client().CurrentRoom();
        EXPECT_EQ(room.customProperties.at("ra"), RoomValue{2});
        EXPECT_EQ(room.Player(2)->customProperties.at("ps"), RoomValue{1});
    }
}

TEST_F(RoomState, MasterHandsOverWhenItLeavesAndDoesNotTakeItBack) {
    master->Client().SetPlayerTtl(60000);
    // The leave below counts as inactive only while seats are kept, so the time-to-live must be
    // seen in force first.
    ASSERT_TRUE(PumpUntil({master.get()}, [&] { return master->Client().CurrentRoom()->playerTtlMs == 60000; }));
    EXPECT_TRUE(master->Client().CurrentRoom()->IsMasterClient());
    // Taken while the master is still in the room; the rejoin has to present it.
    const std::string secret = master->Client().RejoinSecret();
    master->Client().LeaveRoom(true);
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return guest->Saw("master 2") && master->Saw("leftRoom"); }));
    EXPECT_TRUE(guest->Saw("left 1 inactive"));
    EXPECT_TRUE(guest->Client().CurrentRoom()->IsMasterClient());

    master->Client().RejoinRoom("room", secret);
    // The log still holds "joined" from the first entry, so Saw would be true at once; the second
    // one marks the return.
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return master->Count("joined") == 2 && guest->Saw("entered 1"); }));
    // The seat and its actor number come back, but the role does not: actor 2 stays master.
    EXPECT_EQ(master->Actor(), 1);
    EXPECT_EQ(master->Client().CurrentRoom()->masterActor, 2);
    EXPECT_FALSE(master->Client().CurrentRoom()->IsMasterClient());
}

TEST_F(RoomState, ObjectsAreCachedForLateJoinersAndDroppedWhenTheNextMatchStarts) {
    master->Client().SetPlayerTtl(60000);
    const int mine = master->Client().Instantiate("PunOnlinePlayer");
    const int theirs = guest->Client().Instantiate("PunOnlinePlayer");
    // Instantiate returns the id at once, before any serving. The first object of actor 1 is 1001
    // and that of actor 2 is 2001.
    EXPECT_EQ(mine, 1001);
    EXPECT_EQ(theirs, 2001);
    // Each side waits for the other's object. The master set the time-to-live before creating its
    // own, on the same connection, so seeing 1001 also tells that the guest's seat will be kept.
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()},
                          [&] { return master->Saw("object 2001 2 PunOnlinePlayer") && guest->Saw("object 1001 1 PunOnlinePlayer"); }));

    // A returning player is told of both objects again, with their ids and owners.
    const std::string secret = guest->Client().RejoinSecret();
    guest->Client().LeaveRoom(true);
    ASSERT_TRUE(PumpUntil({guest.get()}, [&] { return guest->Saw("leftRoom"); }));
    // Without this, the object and "joined" lines from before the leave would satisfy the checks
    // below.
    guest->ClearEvents();
    guest->Client().RejoinRoom("room", secret);
    ASSERT_TRUE(PumpUntil({guest.get()}, [&] { return guest->Saw("joined"); }));
    // Nothing is served between the wait and these checks, so the objects must have arrived by the
    // time "joined" was seen.
    EXPECT_TRUE(guest->Saw("object 1001 1 PunOnlinePlayer"));
    EXPECT_TRUE(guest->Saw("object 2001 2 PunOnlinePlayer"));
    // Ownership follows the actor number, so the guest's old object is its own again after the
    // return.
    EXPECT_TRUE(guest->Client().CurrentRoom()->views.at(2001).isMine);

    // The next match of the room starts at "ra" 1: a later return sees none of the old objects.
    master->Client().SetRoomProperties({{"ra", 1}});
    // The guest leaves only after the change has reached it, so the service has handled the new
    // match before the return.
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return guest->Saw("roomProps ra=1"); }));
    guest->Client().LeaveRoom(true);
    ASSERT_TRUE(PumpUntil({guest.get()}, [&] { return guest->Saw("leftRoom"); }));
    guest->ClearEvents();
    guest->Client().RejoinRoom("room", secret);
    ASSERT_TRUE(PumpUntil({guest.get()}, [&] { return guest->Saw("joined"); }));
    EXPECT_TRUE(guest->Client().CurrentRoom()->views.empty());
}

TEST_F(RoomState, RemoteCallsCarryTheSenderAndRunAtOnceOnTheSenderForAll) {
    std::vector<std::pair<int, int>> masterGot, guestGot;  // (rotation, sender)
    // Makes a handler that appends to the given list by reference; both lists must therefore
    // outlive the serving of the clients.
    const auto record = [](std::vector<std::pair<int, int>>& into) {
        return [&into](const std::vector<RoomValue>& args, const RpcInfo& info) {
            into.emplace_back(std::get<std::int32_t>(args.at(0)), info.senderActor);
        };
    };
    master->Client().RegisterRpc(1, "SetVeriviRotation", record(masterGot));
    guest->Client().RegisterRpc(1, "SetVeriviRotation", record(guestGot));
    master->Client().Rpc(1, "SetVeriviRotation", RpcTarget::All, {RoomValue{3}});
    // Checked before any serving, so this entry can only come from the local call.
    EXPECT_EQ(masterGot, (std::vector<std::pair<int, int>>{{3, 1}})) << "runs at once on the sender";
    master->Client().Rpc(1, "SetVeriviRotation", RpcTarget::Others, {RoomValue{4}});
    // The guest gets both calls, the one to All and the one to Others, in the order they were
    // sent.
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return guestGot.size() == 2; }));
    EXPECT_EQ(guestGot, (std::vector<std::pair<int, int>>{{3, 1}, {4, 1}}));
    // Leaves time for a late echo: the master's list must still hold only its own immediate run.
    PumpFor({master.get(), guest.get()}, std::chrono::milliseconds(50));
    EXPECT_EQ(masterGot.size(), 1u) << "never echoed back to the sender";
}

TEST_F(RoomState, PingIsTheRoundTripToTheService) {
    // ENet starts its estimate high and settles with each acknowledged message.
    for (int i = 0; i < 40; ++i) {
        guest->Client().SetLocalPlayerProperties({{"ps", i}});
        PumpFor({master.get(), guest.get()}, std::chrono::milliseconds(5));
    }
    EXPECT_GT(guest->Client().GetPing(), 0);
    EXPECT_LT(guest->Client().GetPing(), 100);
    guest->Client().Disconnect();
    // Read without serving again: the ping must drop to zero as soon as Disconnect returns, not
    // keep the last estimate.
    EXPECT_EQ(guest->Client().GetPing(), 0);
}

}  // namespace
}  // namespace VeriviTest
