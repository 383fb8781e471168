// How both phones of a room load the match together: the room actions the master writes for every
// arrival order of the load states, the room's players as both phones list them, the rack and
// points the guest takes from the master, and when the rejoin markers are written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/player/BasePlayer.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/PublishedProfile.h"
#include "online/PunNetwork.h"
#include "tests/online/support/OnlinePhone.h"
#include "tests/online/support/RecordingRoomClient.h"

namespace {

using namespace Kovra::Verivi;
using Platform::Rooms::RoomPlayer;
using Platform::Rooms::RoomProperties;
using VeriviTest::OnlinePhone;
using VeriviTest::RecordingRoomClient;

// The actor numbers also give the order in which the player list is expected: the master's entry
// comes before the guest's on both phones.
constexpr int MASTER = 1;
constexpr int GUEST = 2;

// Plays the room service for one phone. The helpers first change the room held by the recording
// client and then raise the matching callback, and the tests read what the phone asked of the
// client and of its host. Nothing the phone writes comes back by itself: a test has to report it
// with PlayerSets or RoomSets.
class Handshake : public ::testing::Test {
protected:
    Handshake() : phone(&client) {
        client.connected = client.ready = true;
        // The match start is expected to store this id for a rejoin.
        client.userId = "auth-77";
    }

    // The phone joined a random room as `local`, with the other player already there.
    void Joined(int local) {
        // The search starts before the join is reported, so the phone is waiting for a room when
        // the callback comes.
        phone.Do([&] { phone.pun->CreateOrJoinGame({}); });
        client.inRoom = true;
        client.room.name = "room-9";
        client.room.localActor = local;
        client.room.masterActor = MASTER;
        // Filled in before OnJoinedRoom is raised, so a handler that reads the room finds both
        // players. Players are appended, so a second join in one test needs an emptied room first.
        for (int a : {MASTER, GUEST}) client.room.players.push_back(RoomPlayer{a, "p" + std::to_string(a), a == local, false, {}});
        phone.Do([&] { client.Raise([](auto& t) { t.OnJoinedRoom(); }); });
    }
    // A player's properties changed, as the service reports it to this phone.
    void PlayerSets(int actor, const RoomProperties& changed) {
        // The actor must be in the room, as the pointer is used without a check.
        RoomPlayer* player = client.room.Player(actor);
        // Merges by key: a profile-only update leaves an earlier "ps" as it was.
        for (const auto& [key, value] : changed) player->customProperties.insert_or_assign(key, value);
        // The handlers get a copy, so their argument holds even if the room's list changes during
        // the callback.
        const RoomPlayer copy = *player;
        phone.Do([&] { client.Raise([&](auto& t) { t.OnPlayerPropertiesUpdate(copy, changed); }); });
    }
    // As for a player: the room's properties are changed first and the callback then names just
    // the changed keys.
    void RoomSets(const RoomProperties& changed) {
        for (const auto& [key, value] : changed) client.room.customProperties.insert_or_assign(key, value);
        phone.Do([&] { client.Raise([&](auto& t) { t.OnRoomPropertiesUpdate(changed); }); });
    }
    // Stands in for the networked player objects, which bind themselves to their entries when made.
    void PlayerObjectsExist() {
        // Works on the entries present at the call, so the player list must be filled before it.
        for (NetworkPlayerData& entry : phone.network->playersData) {
            auto* player = Engine::GameObject::Create("PunOnlinePlayer")->AddComponent<BasePlayer>();
            entry.onlinePlayer = Engine::Ref<BasePlayer>(player);
        }
    }
    // Through "ra" 1: the reveal, the real-time wait and the scene load.
    void LoadThrough() {
        RoomSets({{"ra", 1}});
        // The two steps add up to 5.2 s, which counts toward the load's time-out in the tests that
        // go on from here.
        phone.app->StepSeconds(1.1);
        phone.app->StepSeconds(4.1);
    }

    // Declared before the phone, which keeps a pointer to it: it is built first and destroyed
    // last.
    RecordingRoomClient client;
    OnlinePhone phone;
};

TEST_F(Handshake, EveryArrivalOrderOfTheLoadStatesGivesOneLoadAndOneGenerateAction) {
    // Each player's 2 follows the room's "ra" 1, so at the master both 1s come before any 2; the
    // orders also carry repeated and profile-only updates.
    struct Step {
        int actor;
        int state;  // 0: a profile-only update
    };
    // The fifth order repeats states: the guest's 1 comes twice before the master's and once
    // after, and must neither stand in for the master's nor bring a second load. The sixth puts
    // profile-only updates between the states.
    const std::vector<std::vector<Step>> orders = {
        {{MASTER, 1}, {GUEST, 1}, {MASTER, 2}, {GUEST, 2}},
        {{MASTER, 1}, {GUEST, 1}, {GUEST, 2}, {MASTER, 2}},
        {{GUEST, 1}, {MASTER, 1}, {MASTER, 2}, {GUEST, 2}},
        {{GUEST, 1}, {MASTER, 1}, {GUEST, 2}, {MASTER, 2}},
        {{GUEST, 1}, {GUEST, 1}, {MASTER, 1}, {GUEST, 1}, {MASTER, 2}, {MASTER, 2}, {GUEST, 2}, {GUEST, 2}},
        {{GUEST, 0}, {MASTER, 1}, {GUEST, 1}, {MASTER, 0}, {GUEST, 2}, {GUEST, 0}, {MASTER, 2}, {MASTER, 0}},
    };
    for (std::size_t o = 0; o < orders.size(); ++o) {
        SCOPED_TRACE("order " + std::to_string(o));
        client.calls.clear();
        // Joined appends players, so the room of the order before has to be emptied.
        client.room = {};
        client.inRoom = false;
        Joined(MASTER);
        for (const Step& s : orders[o]) {
            // Carries no "ps" key, so it must not count as progress for either player.
            if (s.state == 0) PlayerSets(s.actor, {{"ppd", std::string("{}")}});
            else PlayerSets(s.actor, {{"ps", s.state}});
        }
        EXPECT_EQ(client.Count("SetRoomProperties ra=1"), 1);
        EXPECT_EQ(client.Count("SetRoomProperties ra=2"), 1);
        // Gives the end of the list for a call that was not made, so a room that was not closed
        // fails the comparison below.
        const auto at = [&](const std::string& call) { return std::find(client.calls.begin(), client.calls.end(), call); };
        EXPECT_LT(at("CloseRoom"), at("SetRoomProperties ra=1")) << "no third player between the count and the load";
        EXPECT_LT(at("SetRoomProperties ra=1"), at("SetRoomProperties ra=2"));
        // Leaves the search so that the next order starts afresh; the flags are then set again,
        // whatever the leaving did to them.
        phone.Do([&] { phone.pun->OnBackWhileFinding(); });
        client.connected = client.ready = true;
    }
}

TEST_F(Handshake, TheGuestNeverWritesTheRoomAction) {
    Joined(GUEST);
    // Both 1s and then both 2s, the same states that make a master write its two actions.
    for (int state : {1, 2})
        for (int actor : {MASTER, GUEST}) PlayerSets(actor, {{"ps", state}});
    // Looks for the name anywhere in the call, so a write of some other room property would fail
    // too.
    for (const std::string& call : client.calls) EXPECT_EQ(call.find("SetRoomProperties"), std::string::npos) << call;
}

TEST_F(Handshake, BothPhonesListThePlayersInActorOrderOnceEach) {
    Joined(GUEST);
    PublishedProfile master;
    // Differs from the room's own name for that player, "p1", so the check below shows that the
    // name comes from the published profile.
    master.playerName = "Ravi";
    master.xpLevel = 12;
    PlayerSets(MASTER, {{"ps", 1}, {"ppd", master.ToJson()}});
    PlayerSets(GUEST, {{"ps", 1}, {"ppd", PublishedProfile::Build().ToJson()}});
    phone.Do([&] { phone.pun->SetNetworkPlayersData(); });
    // The second call must rebuild the list and not add to it, or there would be four entries.
    phone.Do([&] { phone.pun->SetNetworkPlayersData(); });

    const auto& players = phone.network->playersData;
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].networkID, MASTER);
    EXPECT_FALSE(players[0].isLocal);
    EXPECT_EQ(players[0].playerProfile.playerName, "Ravi");
    EXPECT_EQ(players[0].playerProfile.revaroPlayerData.xpLevel, 12);
    // The local player comes second here: the order follows the actor numbers, not who owns the
    // phone.
    EXPECT_EQ(players[1].networkID, GUEST);
    EXPECT_TRUE(players[1].isLocal);
    EXPECT_EQ(players[1].playerProfile.playerName, "Asha");
    // Compares addresses, so the opponent has to be the entry in the list itself and not a copy of
    // it.
    EXPECT_EQ(phone.network->GetOpponentPlayerData(), &players[0]);
}

TEST_F(Handshake, ThePublishedProfileCarriesNoAccountIdsNorTheProgressRecord) {
    // The values are unlike anything else in the profile, so finding one in the text means that
    // this field was published.
    phone.data->playerData.userId = "user-secret-id";
    phone.data->playerData.facebookId = "123456";
    phone.data->revaroPlayerData.coins = 987654;
    phone.data->revaroPlayerData.xpLevel = 9;
    const std::string json = PublishedProfile::Build().ToJson();
    // Lists values as well as key names: a value could go out under another key, and a key could
    // go out with an empty value.
    for (const char* absent : {"user-secret-id", "123456", "987654", "deviceId", "coins", "userId"})
        EXPECT_EQ(json.find(absent), std::string::npos) << absent << " in " << json;
    // The level sits in the same record as the coins, so the profile has to pick fields and cannot
    // leave out or send the whole record.
    EXPECT_NE(json.find("\"xpLevel\":9"), std::string::npos) << json;
    EXPECT_NE(json.find("\"playerName\":\"Asha\""), std::string::npos) << json;
}

TEST_F(Handshake, AProfileTextFromThePeerIsBoundedOrIgnored) {
    struct Case {
        const char* json;
        std::size_t nameLength;
        // The long name is cut to 32 and the level -4 is raised to 1. Text that is not JSON leaves
        // an empty name and level 0, so the lower limit of 1 applies to a level that was read. A
        // profile without a name still yields its level.
        int strikerLevel;
    } cases[] = {
        {R"({"playerName":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA","strikerLevel":-4})", 32, 1},
        {"not json", 0, 0},
        {R"({"strikerLevel":3})", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const PlayerProfile profile = PublishedProfile::Read(c.json);
        EXPECT_EQ(profile.playerName.size(), c.nameLength);
        EXPECT_EQ(profile.strikerLevel, c.strikerLevel);
    }
}

TEST_F(Handshake, TheGuestTakesTheMastersPointsOnlyWhileLoadingAndOnlyValidOnes) {
    Joined(GUEST);
    // Starts from a list that no case sends, so taking the first one is visible.
    phone.game->pointsList = {1, 1, 1};
    struct Case {
        const char* data;
        std::vector<int> after;
    } cases[] = {
        {R"({"data":[3,1,2]})", {3, 1, 2}},
        {R"({"data":[3,4,2]})", {3, 1, 2}},
        {"{broken", {3, 1, 2}},
    };
    // The cases build on each other: the second and third expect the list taken in the first. In
    // {3,4,2} the 4 alone is out of range, yet the whole list is refused and the 3 and 2 are not
    // taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        phone.Do([&] { client.Deliver(PunNetwork::SCENE_VIEW_ID, "SetPoints_RPC", {std::string(c.data)}, MASTER); });
        EXPECT_EQ(phone.game->pointsList, c.after);
    }
    // Ends the loading. The list sent next is a valid one, so the moment of its arrival is the one
    // reason to refuse it.
    phone.Do([&] { phone.pun->OnBackWhileFinding(); });
    phone.Do([&] { client.Deliver(PunNetwork::SCENE_VIEW_ID, "SetPoints_RPC", {std::string(R"({"data":[2,2,2]})")}, MASTER); });
    EXPECT_EQ(phone.game->pointsList, (std::vector<int>{3, 1, 2})) << "no points outside the load";
}

TEST_F(Handshake, TheMasterSendsRackAndPointsAndTheMatchStartsWithTheRejoinMarkers) {
    Joined(MASTER);
    for (int actor : {MASTER, GUEST}) PlayerSets(actor, {{"ps", 1}});
    LoadThrough();
    EXPECT_EQ(phone.host.calls, std::vector<std::string>{"load"});
    // Stops the test on an empty list, on which back() would be undefined.
    ASSERT_FALSE(client.localProperties.empty());
    // The phone's own 2 follows the scene load and carries no other key.
    EXPECT_EQ(client.localProperties.back(), (RoomProperties{{"ps", 2}}));
    // Reports both 2s as the service would; the room action that follows is what makes the master
    // create its player and send the rack and points.
    for (int actor : {MASTER, GUEST}) PlayerSets(actor, {{"ps", 2}});
    RoomSets({{"ra", 2}});

    EXPECT_EQ(client.Count("Instantiate PunOnlinePlayer"), 1);
    // The id is built from the actor number: 1 * 1000 + 1 = 1001.
    EXPECT_EQ(phone.data->LocalPlayerId(), MASTER * 1000 + 1);
    EXPECT_EQ(client.Count("Rpc 1 SetVeriviRotation"), 1);
    EXPECT_EQ(client.Count("Rpc 1 SetPoints_RPC"), 1);
    // Two sends carry arguments, the rotation and then the points, which is why the points are
    // read at index 1 below.
    ASSERT_EQ(client.sentArgs.size(), 2u);
    // Builds the text from the phone's own list with a comma before each number but the first: 3,
    // 1, 2 gives {"data":[3,1,2]}.
    std::string expected = "{\"data\":[";
    for (std::size_t i = 0; i < phone.game->pointsList.size(); ++i)
        expected += (i ? "," : "") + std::to_string(phone.game->pointsList[i]);
    EXPECT_EQ(std::get<std::string>(client.sentArgs[1][0]), expected + "]}");

    // Thirty frames in which the start could wrongly come, as both entries still lack their player
    // object.
    phone.app->Step(30);
    EXPECT_EQ(phone.host.Count("start"), 0) << "no start before both player objects exist";
    EXPECT_EQ(phone.data->RoomName(), "") << "nothing to rejoin before the match starts";
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(DataManager::ROOM_REJOIN_SECRET));

    // The one change from the state before, so the start and the stored markers below follow from
    // it.
    PlayerObjectsExist();
    phone.app->Step(2);
    EXPECT_EQ(phone.host.Count("start"), 1);
    EXPECT_FALSE(PunNetwork::isJoining);
    EXPECT_EQ(phone.data->RoomName(), "room-9");
    EXPECT_EQ(phone.data->UserId(), "auth-77");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(DataManager::ROOM_REJOIN_SECRET), client.secret);
    EXPECT_EQ(client.Count("SetPlayerTtl 60000"), 1);
    EXPECT_EQ(client.Count("SetEmptyRoomTtl 60000"), 1);
    // A whole time-out passes after the start, and the host's list must still hold just the load
    // and the start.
    phone.app->StepSeconds(PunNetwork::HANDSHAKE_TIMEOUT_SECONDS);
    EXPECT_EQ(phone.host.calls, (std::vector<std::string>{"load", "start"})) << "a started match has no load time-out";
}

TEST_F(Handshake, ALoadThatNeverEndsIsCancelledAfterItsTimeOut) {
    Joined(GUEST);
    LoadThrough();
    // No player objects are made in this test, so the match cannot start although the load states
    // go on.
    PlayerSets(MASTER, {{"ps", 2}});
    RoomSets({{"ra", 2}});
    // LoadThrough has used 5.2 s, so this stops about 0.8 s before the time-out counted from "ra"
    // 1; the 1.5 s below goes about 0.7 s past it.
    phone.app->StepSeconds(PunNetwork::HANDSHAKE_TIMEOUT_SECONDS - 6.0);
    EXPECT_EQ(phone.host.Count("cancel The match took too long to load."), 0);
    phone.app->StepSeconds(1.5);
    EXPECT_EQ(phone.host.Count("cancel The match took too long to load."), 1);
    EXPECT_EQ(client.Count("LeaveRoom 0"), 1);
    EXPECT_FALSE(PunNetwork::isJoining);
    // A cancelled load leaves no room name behind, so there is nothing to rejoin.
    EXPECT_EQ(phone.data->RoomName(), "");
}

TEST_F(Handshake, AnOpponentLeavingAfterTheRevealCancelsTheMatch) {
    Joined(GUEST);
    phone.host.holdLoad = true;
    // The reveal begins here and no seconds are stepped, so the opponent leaves before the scene
    // load is due.
    RoomSets({{"ra", 1}});
    // Copied before the erase, since Player points into the list that is about to change.
    RoomPlayer left = *client.room.Player(MASTER);
    std::erase_if(client.room.players, [](const RoomPlayer& p) { return p.actorNumber == MASTER; });
    phone.Do([&] { client.Raise([&](auto& t) { t.OnPlayerLeftRoom(left); }); });
    EXPECT_EQ(phone.host.Count("cancel Opponent Left While Joining."), 1);
    // Longer than the 5.2 s in which LoadThrough gets a load, so a load still pending would have
    // reached the host by now.
    phone.app->StepSeconds(6.0);
    EXPECT_EQ(phone.host.Count("load"), 0) << "the pending scene load was stopped";
}

}  // namespace
