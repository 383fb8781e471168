// How a phone gets into a room: the lobby filter, the computer fall-back, friend rooms by code and
// what a lost connection ends in, against a room client the test drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "online/PunNetwork.h"
#include "platform/rooms/wire/WireKind.h"
#include "tests/online/support/OnlinePhone.h"
#include "tests/online/support/RecordingRoomClient.h"

namespace {

using namespace Kovra::Verivi;
using Platform::Rooms::DisconnectCause;
using Platform::Rooms::RoomPlayer;
using Platform::Rooms::WireCode;
using VeriviTest::OnlinePhone;
using VeriviTest::RecordingRoomClient;

// The three counts go into separate fields, so a test that gives them different values can tell
// which one the lobby filter took. The fee is a fixed 100.
RoomModel RoomWith(int id, int pucks, int freeStylePucks, int shots) {
    RoomModel room;
    room.roomId = id;
    room.roomName = "Test Room";
    room.entryCoins = 100;
    room.pucks = pucks;
    room.freeStylePucks = freeStylePucks;
    room.shots = shots;
    return room;
}

// Each test plays the room service by hand: `phone.Do` runs a call on the phone, `client.calls`
// shows what the phone asked for, and `client.Raise` delivers the answer. The client is declared
// before the phone because the phone's constructor takes its address, and members are destroyed in
// reverse order, so the client outlives the phone.
class Matchmaking : public ::testing::Test {
protected:
    Matchmaking() : phone(&client) {
        // A client that is ready from the start lets a search go straight to the join, without a
        // connection step that every test would have to answer.
        client.connected = client.ready = true;
        phone.Select(VeriviGame::FREE_STYLE, RoomWith(0, 9, 9, 6));
        // Both cricket tutorials count as played, since a pending one keeps a cricket match out of
        // the rooms altogether.
        phone.data->tutorialStateData.cricketBattingTutorialPlayed = 1;
        phone.data->tutorialStateData.cricketBowlingTutorialPlayed = 1;
    }

    // The phone is in a room of `actors` (ascending), as actor `local`, with `master` as master.
    void InRoom(const std::string& name, std::vector<int> actors, int local, int master) {
        // This only sets the client's state and raises no event. A test calls it first and raises
        // `OnJoinedRoom` after it, so that the handler finds the room, its players and its master
        // already in place.
        client.inRoom = true;
        client.room = {};
        client.room.name = name;
        client.room.localActor = local;
        client.room.masterActor = master;
        for (int a : actors) client.room.players.push_back(RoomPlayer{a, "p" + std::to_string(a), a == local, false, {}});
    }
    // Each answer of the lobby callback is appended to `lobby`, so a test can check how often it
    // was called as well as what it said.
    void StartRandomMatch() {
        phone.Do([&] { phone.pun->CreateOrJoinGame([&](bool ok) { lobby.push_back(ok); }); });
    }
    // The random join found nothing, so the phone made its own room and is alone in it.
    void AloneInOwnRoom() {
        // The order follows the service: the search fails with `NoMatch`, the phone asks for a
        // room of its own, and only then does the test put it in that room as actor 1 and master
        // and report the join.
        StartRandomMatch();
        phone.Do([&] { client.Raise([](auto& t) { t.OnJoinRandomFailed(static_cast<int>(WireCode::NoMatch), "no match"); }); });
        InRoom("auto-1", {1}, 1, 1);
        phone.Do([&] { client.Raise([](auto& t) { t.OnJoinedRoom(); }); });
    }
    void PlayerLeaves(int actor) {
        // The player is copied first, because `Player` points into the list that the next line
        // erases from. The event is raised last, so its handler sees the room without the player
        // who left.
        RoomPlayer left = *client.room.Player(actor);
        std::erase_if(client.room.players, [actor](const RoomPlayer& p) { return p.actorNumber == actor; });
        phone.Do([&] { client.Raise([&](auto& t) { t.OnPlayerLeftRoom(left); }); });
    }
    void GameSeconds(double seconds) { phone.app->StepSeconds(seconds); }

    RecordingRoomClient client;
    OnlinePhone phone;
    std::vector<bool> lobby;
};

TEST_F(Matchmaking, TheLobbyFilterNamesTheVariantAndItsPuckOrShotCount) {
    // The cases share one room whose counts are 7, 9 and 6, so the number in C1 shows the field
    // used: free style takes `freeStylePucks` (9), black and white takes `pucks` (7) and cricket
    // takes `shots` (6).
    struct Case {
        VeriviGame variant;
        RoomModel room;
        const char* filter;
    } cases[] = {
        {VeriviGame::FREE_STYLE, RoomWith(0, 7, 9, 6), "C0 = 2 AND C1 = 9"},
        {VeriviGame::BLACK_AND_WHITE, RoomWith(0, 7, 9, 6), "C0 = 0 AND C1 = 7"},
        {VeriviGame::CRICKET, RoomWith(0, 7, 9, 6), "C0 = 3 AND C1 = 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // The calls are cleared for each case, so the count of 1 below covers this case's join
        // alone. The client is made ready again because the previous pass ended with the way back,
        // which asks for a disconnect.
        client.calls.clear();
        client.connected = client.ready = true;
        phone.Select(c.variant, c.room);
        StartRandomMatch();
        EXPECT_EQ(client.Count(std::string("JoinRandomRoom myLobby ") + c.filter + " 2"), 1);
        EXPECT_EQ(client.Count("Connect "), 0) << "a ready client is not connected again";
        phone.Do([&] { phone.pun->OnBackWhileFinding(); });
    }
}

// Ranges one number wide make the draws certain: the wait is 5 and the extra time 3, so the screen
// shows 8. The computer match follows the wait alone, so it comes after 5 seconds and not after
// the 8 shown.
TEST_F(Matchmaking, NoOpponentGivesTheComputerMatchAfterTheDrawnWaitAndLeavesTheRoom) {
    *phone.pun->waitForRealPlayer = {5, 6};
    *phone.pun->extraEstimatedTime = {3, 4};
    AloneInOwnRoom();
    EXPECT_EQ(client.Count("CreateRoom  myLobby visible C0=2 C1=9"), 1) << "the service names a visible room";
    // The lobby callback says true as soon as the phone is in a room, even alone in it. The later
    // computer match is reported through the host instead.
    ASSERT_EQ(lobby, std::vector<bool>{true});
    EXPECT_EQ(phone.screen.estimates, std::vector<int>{8});

    GameSeconds(4.9);
    EXPECT_EQ(phone.host.Count("computer match"), 0);
    // This brings the total to 5.1 seconds, just past the drawn wait of 5, while the check before
    // it stood at 4.9.
    GameSeconds(0.2);
    EXPECT_EQ(phone.host.Count("computer match"), 1);
    EXPECT_EQ(client.Count("LeaveRoom 1"), 1);
    EXPECT_FALSE(PunNetwork::isJoining);
}

TEST_F(Matchmaking, AnOpponentArrivingAFrameBeforeTheWaitEndsPreventsTheComputerMatch) {
    *phone.pun->waitForRealPlayer = {5, 6};
    AloneInOwnRoom();
    // The opponent comes at 4.95 of 5 seconds. The further second takes the clock to 5.95, so a
    // wait that was still running would have ended by then.
    GameSeconds(4.95);
    // The player joins the list before the event is raised, so a handler that counts the players
    // already finds two.
    client.room.players.push_back(RoomPlayer{2, "p2", false, false, {}});
    phone.Do([&] { client.Raise([&](auto& t) { t.OnPlayerEnteredRoom(client.room.players.back()); }); });
    GameSeconds(1.0);
    EXPECT_EQ(phone.host.Count("computer match"), 0);
    EXPECT_EQ(client.Count("LeaveRoom 1"), 0);
}

TEST_F(Matchmaking, TheShownEstimateStaysWithinBothRanges) {
    // A fixed seed makes the 300 draws the same on every run. The test needs both extremes to turn
    // up, and each is one pair out of 25, so far fewer rounds could miss one.
    Engine::Random::InitState(7);
    std::vector<int> shown;
    for (int i = 0; i < 300; ++i) {
        phone.screen.estimates.clear();
        AloneInOwnRoom();
        ASSERT_EQ(phone.screen.estimates.size(), 1u);
        shown.push_back(phone.screen.estimates[0]);
        // The way back ends the current wait, so the next round starts a new search with new draws
        // instead of running beside the old one.
        phone.Do([&] { phone.pun->OnBackWhileFinding(); });
        client.connected = client.ready = true;
    }
    // waitForRealPlayer 5..10 and extraEstimatedTime 3..8, both ends exclusive at the top.
    EXPECT_EQ(*std::min_element(shown.begin(), shown.end()), 5 + 3);
    // The largest draws are 9 and 7, so the largest estimate is 16, which is 10 + 8 less one for
    // each open end. The smallest is 5 + 3 = 8.
    EXPECT_EQ(*std::max_element(shown.begin(), shown.end()), 10 + 8 - 2);
}

TEST_F(Matchmaking, AJoinerLeftAloneWaitsForARealPlayerItself) {
    *phone.pun->waitForRealPlayer = {3, 4};
    StartRandomMatch();
    InRoom("auto-7", {1, 2}, 2, 1);
    phone.Do([&] { client.Raise([](auto& t) { t.OnJoinedRoom(); }); });
    EXPECT_FALSE(phone.pun->IsWaitingForRealPlayer()) << "a joiner has an opponent";

    // The creator gives up before the load begins: the joiner becomes the master, alone.
    client.room.masterActor = 2;
    // The client already names actor 2 as master when the leave event arrives, so the handler sees
    // the phone both alone and in charge of the room.
    PlayerLeaves(1);
    EXPECT_TRUE(phone.pun->IsWaitingForRealPlayer());
    // The wait is counted from the moment the creator left. With a draw of 3 it is over at 3.1
    // seconds.
    GameSeconds(3.1);
    EXPECT_EQ(phone.host.Count("computer match"), 1);
}

TEST_F(Matchmaking, CricketWithItsTutorialsPendingNeverUsesARoom) {
    phone.Select(VeriviGame::CRICKET, RoomWith(0, 9, 9, 6));
    // One pending tutorial is enough: the batting one stays played from the fixture.
    phone.data->tutorialStateData.cricketBowlingTutorialPlayed = 0;
    StartRandomMatch();
    ASSERT_EQ(phone.screen.estimates.size(), 1u);
    // The wait keeps its own range here, which draws 5 to 9. At 4.9 seconds even the shortest has
    // not ended, and the next step reaches 9.1, past the longest, so the test holds for each draw.
    GameSeconds(4.9);
    EXPECT_EQ(phone.host.Count("computer match"), 0);
    GameSeconds(4.2);
    EXPECT_EQ(phone.host.Count("computer match"), 1);
    // Creating, joining, random joining and leaving are all recorded with "Room" in their text, so
    // this one search rules them all out.
    for (const std::string& call : client.calls) {
        EXPECT_EQ(call.find("Room"), std::string::npos) << call;
    }
}

// ---- Friend rooms ----

TEST_F(Matchmaking, AFriendRoomIsHiddenAndNamedByAFourDigitCodeCarryingTheRoomId) {
    phone.Select(VeriviGame::BLACK_AND_WHITE, phone.Room(1));
    // The client starts offline, so the create request has to wait: it must be sent from
    // `OnConnectedToMaster`, not from the button's call.
    client.connected = client.ready = false;
    phone.Do([&] { phone.pun->CreateGameForPlayWithFriend({}); });
    EXPECT_EQ(client.Count("Connect in"), 1) << "a fresh connection for a friend room asks for region \"in\"";
    client.connected = client.ready = true;
    phone.Do([&] { client.Raise([](auto& t) { t.OnConnectedToMaster(); }); });
    ASSERT_EQ(client.calls.back().substr(0, 11), "CreateRoom ");
    // "CreateRoom " is 11 characters long, so the four digits start at index 11. The code is
    // random, which is why the full call is compared only after the code has been read out of it.
    const std::string code = client.calls.back().substr(11, 4);
    EXPECT_GE(std::stoi(code), 1111);
    // The draw's upper end, 9999, is exclusive, so 9998 is the highest code.
    EXPECT_LE(std::stoi(code), 9998);
    EXPECT_EQ(client.calls.back(), "CreateRoom " + code + " myLobby hidden C0=0 C1=1");

    InRoom(code, {1}, 1, 1);
    phone.Do([&] { client.Raise([](auto& t) { t.OnJoinedRoom(); }); });
    EXPECT_EQ(phone.screen.roomNames, std::vector<std::string>{code});
}

TEST_F(Matchmaking, OnlyATakenCodeIsRetriedAFewTimesAfterAShortWait) {
    struct Case {
        WireCode failure;
        int createsBeforeGivingUp;
    } cases[] = {{WireCode::NameTaken, PunNetwork::FRIEND_ROOM_ATTEMPTS}, {WireCode::NotAllowed, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failure));
        client.calls.clear();
        phone.host.calls.clear();
        lobby.clear();
        phone.Do([&] { phone.pun->CreateGameForPlayWithFriend([&](bool ok) { lobby.push_back(ok); }); });
        // Five failures are raised whatever the limit, so the limit must not exceed five for the
        // phone to give up here. With a limit of 3, for example, the creates seen would be 1, 2,
        // 3, 3, 3. The failures after giving up must add neither a lobby answer nor a second
        // message.
        for (int attempt = 0; attempt < 5; ++attempt) {
            phone.Do([&] { client.Raise([&](auto& t) { t.OnCreateRoomFailed(static_cast<int>(c.failure), "failed"); }); });
            GameSeconds(PunNetwork::FRIEND_ROOM_RETRY_SECONDS / 2);
            const auto creates = std::count_if(client.calls.begin(), client.calls.end(),
                                               [](const std::string& s) { return s.rfind("CreateRoom", 0) == 0; });
            EXPECT_EQ(creates, std::min(attempt + 1, c.createsBeforeGivingUp)) << "no new code before the wait";
            // Together with the half wait above this makes one and a half waits, so a retry that
            // is due has been sent before the next failure is raised.
            GameSeconds(PunNetwork::FRIEND_ROOM_RETRY_SECONDS);
        }
        const auto creates = std::count_if(client.calls.begin(), client.calls.end(),
                                           [](const std::string& s) { return s.rfind("CreateRoom", 0) == 0; });
        EXPECT_EQ(creates, c.createsBeforeGivingUp);
        EXPECT_EQ(lobby, std::vector<bool>{false});
        EXPECT_EQ(phone.host.Count("message Something Wrong! / The room could not be made. Please try again."), 1);
        EXPECT_FALSE(PunNetwork::isJoining);
    }
}

TEST_F(Matchmaking, AFriendJoinerNeedsTheEntryFeeAndAnAvailableRoom) {
    const RoomModel& paid = phone.Room(1);
    // The fee is tested at its edge: exactly `entryCoins` is enough and one coin less is not. The
    // unknown room id 999 comes with plenty of coins, so only the id can be what turns the phone
    // away.
    struct Case {
        const char* name;
        int coins;
        int roomId;
        std::string hostCall;
        bool staysInRoom;
    } cases[] = {
        {"enough coins", paid.entryCoins, paid.roomId, "friendly 2 " + std::to_string(paid.roomId), true},
        {"too few coins", paid.entryCoins - 1, paid.roomId, "message Oo Oh! / You do not have enough coins to join this room.", false},
        {"a room this phone does not know", OnlinePhone::START_COINS, 999, "message Something Wrong! / Room could be full or not available.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.calls.clear();
        phone.host.calls.clear();
        phone.data->revaroPlayerData.coins = c.coins;
        lobby.clear();
        // The code to join is read from this field, so it must be set before the call.
        phone.pun->tempRoomName = "4321";
        phone.Do([&] { phone.pun->JoinGameForPlayWithFriend([&](bool ok) { lobby.push_back(ok); }); });
        EXPECT_EQ(client.Count("JoinRoom 4321"), 1);
        InRoom("4321", {1, 2}, 2, 1);
        // A friend's phone learns the variant and the room id only from these properties once it
        // is inside. That is why a refusal means leaving a room already joined.
        client.room.customProperties = {{"C0", 2}, {"C1", c.roomId}};
        phone.Do([&] { client.Raise([](auto& t) { t.OnJoinedRoom(); }); });
        EXPECT_EQ(phone.host.calls, std::vector<std::string>{c.hostCall});
        EXPECT_EQ(client.Count("LeaveRoom 1"), c.staysInRoom ? 0 : 1);
        EXPECT_EQ(client.Count("SetLocalPlayerProperties ppd ps"), c.staysInRoom ? 1 : 0);
        // A refused joiner gets no lobby answer at all, not even false; the message to the host is
        // the only sign.
        EXPECT_EQ(lobby, c.staysInRoom ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(PunNetwork::isJoining, c.staysInRoom);
        phone.Do([&] { phone.pun->OnBackWhileFinding(); });
        client.connected = client.ready = true;
    }
}

TEST_F(Matchmaking, AnUnknownCodeLeavesTheConnectionUpForTheNextCode) {
    phone.pun->tempRoomName = "1234";
    phone.Do([&] { phone.pun->JoinGameForPlayWithFriend({}); });
    phone.Do([&] { client.Raise([](auto& t) { t.OnJoinRoomFailed(static_cast<int>(WireCode::RoomGone), "gone"); }); });
    EXPECT_EQ(phone.host.calls, std::vector<std::string>{"message Something Wrong! / Room could be full or not available."});
    // The flag stays set after a failed code, so the next code can be sent on the open connection.
    // The checks below count no connect and no disconnect across both tries.
    EXPECT_TRUE(PunNetwork::isCreateOrJoinGame);

    phone.pun->tempRoomName = "5678";
    phone.Do([&] { phone.pun->JoinGameForPlayWithFriend({}); });
    EXPECT_EQ(client.Count("JoinRoom 5678"), 1);
    EXPECT_EQ(client.Count("Disconnect"), 0);
    EXPECT_EQ(std::count_if(client.calls.begin(), client.calls.end(),
                            [](const std::string& s) { return s.rfind("Connect", 0) == 0; }),
              0);
}

// ---- A lost connection ----

TEST_F(Matchmaking, ALostConnectionFallsBackToTheComputerBeforeARoomAndCancelsAfter) {
    struct Case {
        const char* name;
        bool joined;
        // For the room case the single true comes from joining, before the connection is lost. The
        // loss itself adds no lobby answer there, while during a search it is reported as false
        // and the host hears nothing.
        std::vector<bool> lobbyCalls;
        std::vector<std::string> hostCalls;
    } cases[] = {
        {"still searching", false, {false}, {}},
        {"in a room", true, {true}, {"cancel Disconnected from server due to low network."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lobby.clear();
        phone.host.calls.clear();
        client.connected = client.ready = true;
        client.inRoom = false;
        StartRandomMatch();
        if (c.joined) {
            InRoom("auto-2", {1, 2}, 2, 1);
            phone.Do([&] { client.Raise([](auto& t) { t.OnJoinedRoom(); }); });
        }
        // The client's state goes down before the event is raised, so a handler that asks finds
        // neither a connection nor a room.
        client.connected = client.ready = client.inRoom = false;
        phone.Do([&] { client.Raise([](auto& t) { t.OnDisconnected(DisconnectCause::ConnectionLost); }); });
        EXPECT_EQ(lobby, c.lobbyCalls);
        EXPECT_EQ(phone.host.calls, c.hostCalls);
        EXPECT_FALSE(PunNetwork::isJoining);
        EXPECT_FALSE(PunNetwork::isCreateOrJoinGame);
    }
}

TEST_F(Matchmaking, TheWayBackEndsEveryWaitAndTheConnection) {
    *phone.pun->waitForRealPlayer = {2, 3};
    AloneInOwnRoom();
    phone.Do([&] { phone.pun->OnBackWhileFinding(); });
    EXPECT_EQ(client.Count("Disconnect"), 1);
    // Three seconds run past the drawn wait of 2, so a wait that had survived the way back would
    // have started the computer match by now.
    GameSeconds(3.0);
    EXPECT_EQ(phone.host.Count("computer match"), 0);
    EXPECT_FALSE(PunNetwork::isJoining);
}

}  // namespace
