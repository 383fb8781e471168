// Connecting, the lobby's filtered random join, rooms by name, full and closed rooms.
#include <gtest/gtest.h>

#include "platform/rooms/wire/WireKind.h"
#include "tests/server/rooms/support/RoomsFixture.h"

namespace VeriviTest {
namespace {

using Platform::Rooms::WireCode;
constexpr int kGone = static_cast<int>(WireCode::RoomGone);

class Matchmaking : public RoomsFixture {};

// The id is either the caller's, unchanged, or one of 32 characters that is there once the client
// is ready.
TEST_F(Matchmaking, ConnectKeepsAGivenUserIdAndAssignsOneOtherwise) {
    auto named = Ready("Asha", "user-42");
    auto anonymous = Ready("Bo");
    EXPECT_TRUE(named->Client().IsConnectedAndReady());
    EXPECT_EQ(named->Client().AuthUserId(), "user-42");
    EXPECT_EQ(anonymous->Client().AuthUserId().size(), 32u);
    EXPECT_FALSE(anonymous->Client().InRoom());
}

TEST_F(Matchmaking, FilterMeetsOnlyTheMatchingVisibleOpenRoom) {
    auto a = Ready("a"), b = Ready("b"), c = Ready("c"), d = Ready("d");
    // Each of the first three rooms misses in one respect: the first has C1 = 7, the second has C0
    // = 1, and the third has the right values but is hidden. Only the room created last can
    // satisfy the search.
    Create(*a, "", MatchRoom(2, 7));
    Create(*b, "", MatchRoom(1, 9));
    Create(*c, "hidden", MatchRoom(2, 9, false));
    Create(*d, "", MatchRoom(2, 9));
    const std::string wanted = d->Client().CurrentRoom()->name;
    EXPECT_EQ(wanted.size(), 16u) << "an empty name is chosen by the service";

    auto seeker = Ready("seeker");
    seeker->Client().JoinRandomRoom("myLobby", "C0 = 2 AND C1 = 9", 2);
    // Waits for both sides, so the owner has also been told of the new member before the room
    // counts as full.
    ASSERT_TRUE(PumpUntil({seeker.get(), d.get()}, [&] { return seeker->Saw("joined") && d->Saw("entered 2"); }));
    EXPECT_EQ(seeker->Client().CurrentRoom()->name, wanted);

    // The one matching room is now full, the hidden one is never listed: no match.
    auto late = Ready("late");
    late->Client().JoinRandomRoom("myLobby", "C0 = 2 AND C1 = 9", 2);
    // The log already ends with "ready" from connecting, so any other last line is the outcome. A
    // wrong join would therefore end the wait too and fail the comparison below, not run into the
    // time limit.
    ASSERT_TRUE(PumpUntil({late.get()}, [&] { return !late->Events().empty() && late->Events().back() != "ready"; }));
    EXPECT_EQ(late->Events().back(), "randomFailed " + std::to_string(static_cast<int>(WireCode::NoMatch)));
}

TEST_F(Matchmaking, FiltersOutsideTheGrammarAreRefused) {
    auto owner = Ready("owner");
    Create(*owner, "", MatchRoom(2, 9));
    auto seeker = Ready("seeker");
    const std::string malformed = "randomFailed " + std::to_string(static_cast<int>(WireCode::Malformed));
    // The owner's room does have C0 = 2, so a parser that stopped after the first valid term would
    // let some of these join. "C0=2" fails for its missing spaces, and 99999999999 does not fit in
    // 32 bits.
    for (const char* filter : {"C0 = 2 OR 1 = 1", "C0 = 2; DROP TABLE rooms", "C2 = 1", "C0 = two",
                               "C0=2", "C0 = 2 AND", "AND C0 = 2", "C0 = 99999999999"}) {
        SCOPED_TRACE(filter);
        // With the log empty, the first line can only be the answer to this filter.
        seeker->ClearEvents();
        seeker->Client().JoinRandomRoom("myLobby", filter, 2);
        ASSERT_TRUE(PumpUntil({seeker.get()}, [&] { return !seeker->Events().empty(); }));
        EXPECT_EQ(seeker->Events().front(), malformed);
    }
    EXPECT_FALSE(seeker->Client().InRoom());
}

TEST_F(Matchmaking, NamedRoomsTakenUnknownAndSecondTryWithoutReconnecting) {
    auto host = Ready("host");
    // The room is hidden from the lobby, yet its name is still taken and can still be joined.
    Create(*host, "4321", MatchRoom(2, 1, false));
    EXPECT_TRUE(host->Saw("created"));

    auto rival = Ready("rival");
    rival->Client().CreateRoom("4321", MatchRoom(2, 1, false), "myLobby");
    // "ready" is the first entry, so a second one is the reply.
    ASSERT_TRUE(PumpUntil({rival.get()}, [&] { return rival->Events().size() > 1; }));
    EXPECT_EQ(rival->Events().back(), "createFailed " + std::to_string(static_cast<int>(WireCode::NameTaken)));

    auto guest = Ready("guest");
    guest->Client().JoinRoom("9999");
    ASSERT_TRUE(PumpUntil({guest.get()}, [&] { return guest->Saw("joinFailed " + std::to_string(kGone)); }));
    // A failed join must leave the connection usable: the next join goes out on the same client
    // without connecting again.
    EXPECT_TRUE(guest->Client().IsConnectedAndReady());
    JoinByName(*guest, "4321");
    EXPECT_EQ(guest->Actor(), 2);
    const Platform::Rooms::RoomState& room = *guest->Client().CurrentRoom();
    EXPECT_EQ(std::get<std::int32_t>(room.customProperties.at("C1")), 1);
    ASSERT_EQ(room.PlayerCount(), 2);
    // Players are listed with the host first, and isLocal is relative to the client that holds
    // this copy, here the guest's.
    EXPECT_EQ(room.players[0].nickname, "host");
    EXPECT_FALSE(room.players[0].isLocal);
    EXPECT_TRUE(room.players[1].isLocal);
}

TEST_F(Matchmaking, AThirdPlayerCannotEnterAFullOrClosedRoom) {
    auto host = Ready("host"), guest = Ready("guest"), third = Ready("third");
    Create(*host, "full", MatchRoom(2, 9));
    JoinByName(*guest, "full");
    third->Client().JoinRoom("full");
    // This client's log is not cleared during the test, so each later wait expects one more entry
    // than the last: past 1, then 2, then 3.
    ASSERT_TRUE(PumpUntil({third.get()}, [&] { return third->Events().size() > 1; }));
    EXPECT_EQ(third->Events().back(), "joinFailed " + std::to_string(static_cast<int>(WireCode::RoomFull)));

    auto lone = Ready("lone");
    Create(*lone, "closed", MatchRoom(2, 9));
    lone->Client().CloseRoom();
    // The third player's join travels on another connection and could overtake the close, so wait
    // until the owner sees its room closed.
    ASSERT_TRUE(PumpUntil({lone.get()}, [&] { return !lone->Client().CurrentRoom()->open; }));
    third->Client().JoinRoom("closed");
    ASSERT_TRUE(PumpUntil({third.get()}, [&] { return third->Events().size() > 2; }));
    EXPECT_EQ(third->Events().back(), "joinFailed " + std::to_string(static_cast<int>(WireCode::RoomClosed)));
    // Both rooms carry the wanted C0 and C1, but one is full and the other closed, so the search
    // must find neither.
    third->Client().JoinRandomRoom("myLobby", "C0 = 2 AND C1 = 9", 2);
    ASSERT_TRUE(PumpUntil({third.get()}, [&] { return third->Events().size() > 3; }));
    EXPECT_EQ(third->Events().back(), "randomFailed " + std::to_string(static_cast<int>(WireCode::NoMatch)));
}

TEST_F(Matchmaking, JoinsByNameAreRateLimitedPerClient) {
    auto guesser = Ready("guesser");
    auto patient = Ready("patient");
    const std::string limited = "joinFailed " + std::to_string(static_cast<int>(WireCode::RateLimited));
    // Ten joins, 1111 to 1120, are sent in one burst with no serving in between. None of these
    // rooms exists, so a join that passes the limit is answered with RoomGone.
    for (int code = 1111; code < 1121; ++code) guesser->Client().JoinRoom(std::to_string(code));
    // Eleven entries are "ready" and ten answers: every join is answered, including those over the
    // limit.
    ASSERT_TRUE(PumpUntil({guesser.get()}, [&] { return guesser->Events().size() == 11; }));
    EXPECT_EQ(guesser->Count("joinFailed " + std::to_string(kGone)), 5);
    EXPECT_EQ(guesser->Count(limited), 5);
    // The limit is the guesser's own.
    patient->Client().JoinRoom("1111");
    ASSERT_TRUE(PumpUntil({patient.get()}, [&] { return patient->Saw("joinFailed " + std::to_string(kGone)); }));
    // And it refills with time.
    AdvanceClock(4000);
    PumpFor({guesser.get()}, std::chrono::milliseconds(50));
    // The earlier answers include RoomGone lines, so the log must be emptied for the new answer to
    // be the first.
    guesser->ClearEvents();
    guesser->Client().JoinRoom("1111");
    ASSERT_TRUE(PumpUntil({guesser.get()}, [&] { return !guesser->Events().empty(); }));
    // RoomGone and not RateLimited: the join was looked up again, so at least one try has come
    // back.
    EXPECT_EQ(guesser->Events().front(), "joinFailed " + std::to_string(kGone));
}

}  // namespace
}  // namespace VeriviTest
