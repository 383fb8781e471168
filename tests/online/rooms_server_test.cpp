// The game's room layer against the real room service on loopback: one phone as the game
// assembles it, and scripted peers speaking the room protocol as the other phones would.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>

#include "engine/math/Random.h"
#include "online/PunNetwork.h"
#include "platform/rooms/wire/WireKind.h"
#include "tests/online/support/OnlinePhone.h"
#include "tests/server/process/ServerProcess.h"
#include "tests/server/rooms/harness/RoomTestClient.h"

namespace {

using namespace Kovra::Verivi;
using Platform::Rooms::IRoomClient;
using VeriviTest::OnlinePhone;
using VeriviTest::RoomTestClient;

// Both puck counts get the same number, so free style and black and white look for the same C1.
RoomModel PuckRoom(int pucks) {
    RoomModel room;
    room.roomId = 0;
    room.roomName = "Street Corner";
    room.entryCoins = 100;
    room.pucks = pucks;
    room.freeStylePucks = pucks;
    room.shots = 6;
    return room;
}

// Whether the peer saw an event line that begins with `prefix` and holds `part`.
bool SawLike(const RoomTestClient& peer, const std::string& prefix, const std::string& part = {}) {
    // An empty `part` is found in every string, so leaving it out tests the prefix alone.
    for (const std::string& e : peer.Events())
        if (e.rfind(prefix, 0) == 0 && e.find(part) != std::string::npos) return true;
    return false;
}

Platform::Rooms::RoomOptions Options(int c0, int c1, bool visible) {
    Platform::Rooms::RoomOptions options;
    options.isVisible = visible;
    options.customRoomProperties = {{"C0", c0}, {"C1", c1}};
    // Both keys are also listed for the lobby, because the random join filters on them.
    options.customRoomPropertiesForLobby = {"C0", "C1"};
    return options;
}

// The phone's frames and the peers' network work all run in this one thread, so nothing moves
// unless `Run` is called. The folder is declared before the server that works in it, so it also
// outlives the server.
class RoomsServer : public ::testing::Test {
protected:
    RoomsServer() : server(dir.Path()) {}

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        phone = std::make_unique<OnlinePhone>();
        ASSERT_NE(phone->pun, nullptr);
        // The address must be set before the first search or friend room, since those calls open
        // the connection.
        phone->pun->serviceSettings.host = "127.0.0.1";
        phone->pun->serviceSettings.port = server.RoomsPort();
        phone->data->tutorialStateData.cricketBattingTutorialPlayed = 1;
        phone->data->tutorialStateData.cricketBowlingTutorialPlayed = 1;
    }
    void TearDown() override {
        // The peers and the phone go while the server is still running; as a member it ends only
        // after this.
        peers.clear();
        phone.reset();
    }

    RoomTestClient& Peer(const std::string& name) {
        // The peer joins the list before it connects, because `Run` serves only the peers in the
        // list. The list holds pointers, so the returned reference stays valid when more peers are
        // added.
        peers.push_back(std::make_unique<RoomTestClient>(name));
        RoomTestClient& peer = *peers.back();
        EXPECT_TRUE(peer.Connect(server.RoomsPort()));
        EXPECT_TRUE(Run([&] { return peer.Saw("ready"); }));
        return peer;
    }
    // Frames of the phone (1/60 s of game and clock time each) with every peer served, 1 ms of wall
    // time apart, until `done` holds; bounded by frames and by wall time.
    bool Run(const std::function<bool()>& done, int maxFrames = 3000) {
        // 3000 frames are 50 seconds of game time, but the loop also stops after 10 seconds of
        // wall time. The condition is tested once more at the end, so the last frame's effect
        // still counts.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < end; ++i) {
            if (done()) return true;
            phone->app->Step();
            for (auto& peer : peers) peer->Client().Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    const Platform::Rooms::RoomState* PhoneRoom() const { return IRoomClient::Instance->CurrentRoom(); }
    std::string PhoneRoomName() const { return PhoneRoom() != nullptr ? PhoneRoom()->name : std::string(); }

    VeriviTest::TempDir dir;
    VeriviTest::ServerProcess server;
    std::unique_ptr<OnlinePhone> phone;
    std::vector<std::unique_ptr<RoomTestClient>> peers;
};

TEST_F(RoomsServer, TheRandomJoinMeetsOnlyTheRoomOfTheSameVariantAndPucks) {
    RoomTestClient& seven = Peer("seven");
    RoomTestClient& nine = Peer("nine");
    RoomTestClient& other = Peer("other");
    // Only r9 matches the search in both properties: r7 has the wrong puck count and r9b the wrong
    // variant.
    seven.Client().CreateRoom("r7", Options(2, 7, true), PunNetwork::LOBBY);
    other.Client().CreateRoom("r9b", Options(0, 9, true), PunNetwork::LOBBY);
    nine.Client().CreateRoom("r9", Options(2, 9, true), PunNetwork::LOBBY);
    // All three rooms must exist before the phone searches, or it could miss r9 and make a room of
    // its own.
    ASSERT_TRUE(Run([&] { return seven.Saw("joined") && nine.Saw("joined") && other.Saw("joined"); }));

    phone->Select(VeriviGame::FREE_STYLE, PuckRoom(9));
    phone->Do([&] { phone->pun->CreateOrJoinGame({}); });
    ASSERT_TRUE(Run([&] { return PhoneRoom() != nullptr; }));
    EXPECT_EQ(PhoneRoomName(), "r9");
    ASSERT_TRUE(Run([&] { return nine.Saw("entered 2"); }));
    EXPECT_TRUE(Run([&] { return SawLike(nine, "playerProps 2 ", "ps=1"); })) << "the phone publishes itself there";
    // These two are checked after the phone was seen in r9, when its search is already over.
    EXPECT_FALSE(seven.Saw("entered 2"));
    EXPECT_FALSE(other.Saw("entered 2"));
}

TEST_F(RoomsServer, NoOpponentGivesTheComputerMatchAndLeavesNoRoomBehind) {
    *phone->pun->waitForRealPlayer = {1, 2};
    phone->Select(VeriviGame::FREE_STYLE, PuckRoom(9));
    phone->Do([&] { phone->pun->CreateOrJoinGame({}); });
    ASSERT_TRUE(Run([&] { return PhoneRoom() != nullptr; }));
    EXPECT_TRUE(PhoneRoom()->visible);
    // The drawn wait is 1 second, or 60 frames, so 200 frames leave room for it and still fail
    // early if the match does not come.
    ASSERT_TRUE(Run([&] { return phone->host.Count("computer match") == 1; }, 200));
    EXPECT_TRUE(Run([&] { return !IRoomClient::Instance->IsConnected(); }));

    RoomTestClient& late = Peer("late");
    // A newcomer searching with the same filter finds nothing, which shows that the phone's room
    // is gone from the service.
    late.Client().JoinRandomRoom(PunNetwork::LOBBY, "C0 = 2 AND C1 = 9", 2);
    EXPECT_TRUE(Run([&] { return late.Saw("randomFailed 1"); }));
}

TEST_F(RoomsServer, ATakenFriendCodeGivesANewCodeAndTheFriendsRoomLoadsClosedToAThird) {
    constexpr std::uint64_t kSeed = 4242;
    // A second generator with the same seed gives the code the phone will draw first, so the
    // squatter can take exactly that name beforehand.
    Engine::RandomSource predict(kSeed);
    const std::string taken = std::to_string(predict.Range(1111, 9999));
    RoomTestClient& squatter = Peer("squatter");
    squatter.Client().CreateRoom(taken, Options(0, 0, false), PunNetwork::LOBBY);
    ASSERT_TRUE(Run([&] { return squatter.Saw("joined"); }));

    phone->Select(VeriviGame::BLACK_AND_WHITE, phone->Room(0));
    // The seed is set after all the setup and right before the create call, so that the code is
    // the first number drawn from it. A draw in between would make the phone pick another code and
    // miss the squatter.
    Engine::Random::InitState(kSeed);
    phone->Do([&] { phone->pun->CreateGameForPlayWithFriend({}); });
    ASSERT_TRUE(Run([&] { return PhoneRoom() != nullptr; }));
    const std::string code = PhoneRoomName();
    EXPECT_NE(code, taken);
    EXPECT_EQ(code.size(), 4u);
    EXPECT_EQ(phone->screen.roomNames, std::vector<std::string>{code});
    EXPECT_FALSE(PhoneRoom()->visible);

    RoomTestClient& friendPeer = Peer("friend");
    friendPeer.Client().JoinRoom(code);
    ASSERT_TRUE(Run([&] { return friendPeer.Saw("joined"); }));
    // The phone is the master here and waits for the friend to publish itself. That is what makes
    // it set `ra` to 1, the sign the next line waits for.
    friendPeer.Client().SetLocalPlayerProperties({{"ps", 1}, {"ppd", std::string("{}")}});
    ASSERT_TRUE(Run([&] { return friendPeer.Saw("roomProps ra=1"); }));

    RoomTestClient& third = Peer("third");
    third.Client().JoinRoom(code);
    // Either refusal is accepted, as the test only cares that the third phone stays out.
    EXPECT_TRUE(Run([&] { return third.Saw("joinFailed " + std::to_string(static_cast<int>(Platform::Rooms::WireCode::RoomClosed))) ||
                                 third.Saw("joinFailed " + std::to_string(static_cast<int>(Platform::Rooms::WireCode::RoomFull))); }));
    EXPECT_FALSE(third.Saw("joined"));
}

TEST_F(RoomsServer, FriendJoinsByCodeUnknownCodeThenTooFewCoinsOnOneConnection) {
    RoomTestClient& host = Peer("host");
    host.Client().CreateRoom("7777", Options(0, 1, false), PunNetwork::LOBBY);
    ASSERT_TRUE(Run([&] { return host.Saw("joined"); }));

    phone->pun->tempRoomName = "1212";
    phone->Do([&] { phone->pun->JoinGameForPlayWithFriend({}); });
    ASSERT_TRUE(Run([&] { return phone->host.calls.size() == 1; }));
    EXPECT_EQ(phone->host.calls[0], "message Something Wrong! / Room could be full or not available.");
    EXPECT_TRUE(IRoomClient::Instance->IsConnectedAndReady());
    // The identity is kept to compare after the second code; a phone that had connected again
    // would not pass that check.
    const std::string identity = IRoomClient::Instance->AuthUserId();

    // Room 1 asks more than these coins.
    phone->data->revaroPlayerData.coins = phone->Room(1).entryCoins - 1;
    phone->pun->tempRoomName = "7777";
    phone->Do([&] { phone->pun->JoinGameForPlayWithFriend({}); });
    ASSERT_TRUE(Run([&] { return phone->host.calls.size() == 2; }));
    EXPECT_EQ(phone->host.calls[1], "message Oo Oh! / You do not have enough coins to join this room.");
    EXPECT_EQ(IRoomClient::Instance->AuthUserId(), identity) << "the second code went over the same connection";
    // The host may see the departure reported as final or as inactive, and both count as having
    // left.
    EXPECT_TRUE(Run([&] { return host.Saw("left 2 final") || host.Saw("left 2 inactive"); }));
    EXPECT_EQ(PhoneRoom(), nullptr);
    // This comes after the host saw the phone leave, so anything the phone had published in the
    // room would already be among the host's events.
    EXPECT_FALSE(SawLike(host, "playerProps 2 ")) << "a phone that cannot pay never publishes itself";
}

TEST_F(RoomsServer, AFriendWithTheFeeJoinsAndBothReachTheLoad) {
    RoomTestClient& host = Peer("host");
    host.Client().CreateRoom("8080", Options(2, 0, false), PunNetwork::LOBBY);
    ASSERT_TRUE(Run([&] { return host.Saw("joined"); }));
    phone->pun->tempRoomName = "8080";
    phone->Do([&] { phone->pun->JoinGameForPlayWithFriend({}); });
    ASSERT_TRUE(Run([&] { return PhoneRoom() != nullptr; }));
    EXPECT_EQ(phone->host.calls, std::vector<std::string>{"friendly 2 0"});

    // The peer plays the master's part in order: it publishes itself, waits until the phone has
    // done the same, closes the room and sets `ra`. The phone starts its load on that last step.
    host.Client().SetLocalPlayerProperties({{"ps", 1}, {"ppd", std::string(R"({"playerName":"Host"})")}});
    ASSERT_TRUE(Run([&] { return SawLike(host, "playerProps 2 ", "ps=1"); }));
    host.Client().CloseRoom();
    host.Client().SetRoomProperties({{"ra", 1}});
    ASSERT_TRUE(Run([&] { return phone->host.Count("load") == 1; }, 1000));
    ASSERT_EQ(phone->network->playersData.size(), 2u);
    // The players stand in actor order: the host as actor 1 comes first and the phone as actor 2
    // second.
    EXPECT_EQ(phone->network->playersData[0].playerProfile.playerName, "Host");
    EXPECT_TRUE(phone->network->playersData[1].isLocal);
    // The phone's `ps` was 1 when it published itself and becomes 2 once the load has been
    // reached, which the host can see.
    EXPECT_TRUE(Run([&] { return host.Saw("playerProps 2 ps=2"); }));
}

}  // namespace
