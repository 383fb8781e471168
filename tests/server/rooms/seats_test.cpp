// Kept seats: leaving as inactive, the time-to-live on the fake clock, rejoining with the secret.
#include <gtest/gtest.h>

#include "platform/rooms/wire/WireKind.h"
#include "tests/server/rooms/support/RoomsFixture.h"

namespace VeriviTest {
namespace {

using Platform::Rooms::RoomValue;
using Platform::Rooms::WireCode;

// Both tests' clients come from TwoInRoom: the master made the room and is actor 1, the guest is
// actor 2. MatchRoom gives the room no time-to-live, so a test that wants kept seats has to call
// KeepSeats first.
class Seats : public TwoInRoom {
protected:
    // The match has started: seats and the empty room are kept for a minute.
    void KeepSeats() {
        master->Client().SetPlayerTtl(60000);
        master->Client().SetEmptyRoomTtl(60000);
        // Waits for the second of the two settings, and in the guest's copy of the room, so the
        // change has been through the server before a test acts on it.
        ASSERT_TRUE(PumpUntil({master.get(), guest.get()},
                              [&] { return guest->Client().CurrentRoom()->emptyRoomTtlMs == 60000; }));
    }
};

TEST_F(Seats, BeforeTheMatchStartsALeaveIsFinal) {
    // The guest asks for an inactive leave, but without KeepSeats no seat is kept, so the master
    // hears of a final one.
    guest->Client().LeaveRoom(true);
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return master->Saw("left 2 final"); }));
    EXPECT_TRUE(guest->Saw("leftRoom"));
    EXPECT_FALSE(guest->Client().InRoom());
    EXPECT_EQ(master->Client().CurrentRoom()->PlayerCount(), 1);
}

TEST_F(Seats, TimeToLiveTurnsAnInactiveLeaveIntoAFinalOne) {
    KeepSeats();
    guest->Client().LeaveRoom(true);
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return master->Saw("left 2 inactive"); }));
    EXPECT_TRUE(master->Client().CurrentRoom()->Player(2)->isInactive);
    EXPECT_EQ(master->Client().CurrentRoom()->PlayerCount(), 2) << "the kept seat still counts";

    // One millisecond short of the 60000 the seat is kept. The pump that follows gives a wrong,
    // early message real time to arrive.
    AdvanceClock(59999);
    PumpFor({master.get()}, std::chrono::milliseconds(100));
    EXPECT_FALSE(master->Saw("left 2 final"));
    // 59999 + 1 reaches the limit exactly. The clock moves through a connection of its own, so the
    // master has to be pumped until the news gets to it.
    AdvanceClock(1);
    ASSERT_TRUE(PumpUntil({master.get()}, [&] { return master->Saw("left 2 final"); }));
    EXPECT_EQ(master->Client().CurrentRoom()->PlayerCount(), 1);
}

TEST_F(Seats, ADroppedConnectionKeepsTheSeatAsALeaveDoes) {
    KeepSeats();
    guest->Client().Disconnect();
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return master->Saw("left 2 inactive"); }));
    EXPECT_TRUE(guest->Saw("disconnected 0"));
}

TEST_F(Seats, RejoinNeedsTheSeatsSecretAndGivesTheSameActorAndState) {
    KeepSeats();
    guest->Client().SetLocalPlayerProperties({{"ps", 2}});
    master->Client().SetRoomProperties({{"ra", 2}});
    // Both changes must have come back from the server before the drop, or the checks after the
    // rejoin could fail for want of them.
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()},
                          [&] { return guest->Saw("roomProps ra=2") && guest->Saw("playerProps 2 ps=2"); }));
    const std::string secret = guest->Client().RejoinSecret();
    EXPECT_EQ(secret.size(), 64u);
    EXPECT_NE(secret, master->Client().RejoinSecret());
    guest->Client().Disconnect();
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return master->Saw("left 2 inactive"); }));

    // A stranger who knows the room name and the guest's user id gets nothing.
    auto stranger = Ready("stranger", guest->Client().AuthUserId());
    // Differs from the secret in its first character alone; the choice between 'a' and 'b' makes
    // sure that it does differ.
    std::string wrong = secret;
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    // A wrong character at the right length, no secret at all, and the right one cut to 63
    // characters. Events are cleared before each try so that front() is the answer to that try and
    // not an earlier event.
    for (const std::string& guess : {wrong, std::string(), secret.substr(0, secret.size() - 1)}) {
        stranger->ClearEvents();
        stranger->Client().RejoinRoom("room", guess);
        ASSERT_TRUE(PumpUntil({stranger.get()}, [&] { return !stranger->Events().empty(); }));
        EXPECT_EQ(stranger->Events().front(), "joinFailed " + std::to_string(static_cast<int>(WireCode::BadSecret)));
    }
    stranger->Client().RejoinRoom("gone", secret);
    ASSERT_TRUE(PumpUntil({stranger.get()}, [&] { return stranger->Saw("joinFailed 32758"); }));

    // A new client object that shares just the nickname and the secret with the old guest, so the
    // secret is what brings back seat 2.
    RoomTestClient returning("guest");
    ASSERT_TRUE(returning.Connect(server_.RoomsPort()));
    ASSERT_TRUE(PumpUntil({&returning}, [&] { return returning.Saw("ready"); }));
    returning.Client().RejoinRoom("room", secret);
    ASSERT_TRUE(PumpUntil({&returning, master.get()}, [&] { return returning.Saw("joined") && master->Saw("entered 2"); }));
    EXPECT_EQ(returning.Actor(), 2);
    const auto& room = *returning.Client().CurrentRoom();
    EXPECT_EQ(room.customProperties.at("ra"), RoomValue{2});
    EXPECT_EQ(room.Player(2)->customProperties.at("ps"), RoomValue{2});
    EXPECT_FALSE(master->Client().CurrentRoom()->Player(2)->isInactive);
}

TEST_F(Seats, AnEmptyRoomLivesForItsTimeToLive) {
    KeepSeats();
    const std::string secret = master->Client().RejoinSecret();
    // The guest gives up its seat and the master keeps one, which leaves the room with nobody
    // connected.
    guest->Client().LeaveRoom(false);
    master->Client().LeaveRoom(true);
    ASSERT_TRUE(PumpUntil({master.get(), guest.get()}, [&] { return master->Saw("leftRoom"); }));
    AdvanceClock(30000);
    PumpFor({master.get()}, std::chrono::milliseconds(50));
    master->Client().RejoinRoom("room", secret);
    // The first "joined" came from creating the room, so the rejoin is the second.
    ASSERT_TRUE(PumpUntil({master.get()}, [&] { return master->Count("joined") == 2; }));
    master->Client().LeaveRoom(true);
    ASSERT_TRUE(PumpUntil({master.get()}, [&] { return master->Count("leftRoom") == 2; }));
    // The room emptied again at the second leave, so a full 60000 is needed from there. The rejoin
    // then gets the same code as an unknown room name does in the rejoin test.
    AdvanceClock(60000);
    PumpFor({master.get()}, std::chrono::milliseconds(50));
    master->Client().RejoinRoom("room", secret);
    ASSERT_TRUE(PumpUntil({master.get()}, [&] { return master->Saw("joinFailed 32758"); }));
}

}  // namespace
}  // namespace VeriviTest
