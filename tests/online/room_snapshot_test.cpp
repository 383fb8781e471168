/*
 * Checks how the game manager reads and writes two texts held as room properties: the state of a
 * running match and the board after a shot. The reading tests put text straight into the recording
 * client's room and switch `inRoom`, while the writing test changes the current game mode and
 * counts the recorded property calls. Each test creates the client before the phone, which is
 * given its address.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/match/ShotPositionData.h"
#include "core/Constants.h"
#include "core/Utility.h"
#include "engine/log/Debug.h"
#include "flow/GameManager.h"
#include "rules/BaseGameMode.h"
#include "rules/OfflineAIGameMode.h"
#include "rules/RejoinGameData.h"
#include "tests/online/support/OnlinePhone.h"
#include "tests/online/support/RecordingRoomClient.h"

// The running match's snapshot and the board after a shot as the realtime room keeps them: read
// only inside a room that has them, written only in a room match.
namespace {

using namespace Kovra::Verivi;
using VeriviTest::OnlinePhone;
using VeriviTest::RecordingRoomClient;

const std::string kSnapshotKey(Constants::ReconnectionDataKey);
const std::string kShotKey(Constants::ShotDataKey);

TEST(RoomSnapshot, OutsideARoomThereIsNoSnapshotNorShotAndNothingIsLogged) {
    RecordingRoomClient client;
    OnlinePhone phone(&client);
    // Both texts are present although the phone is in no room, so the empty results come from
    // being outside a room and not from missing data.
    client.room.customProperties[kSnapshotKey] = std::string(R"({"veriviGameType":2})");
    client.room.customProperties[kShotKey] = std::string(R"({"isStrikerPocketed":true})");
    Engine::LogCapture log;
    EXPECT_FALSE(phone.game->GetGamePlayStateData());
    EXPECT_FALSE(phone.game->GetShotData());
    EXPECT_FALSE(log.Contains("GetGamePlayStateData"));
}

TEST(RoomSnapshot, InsideARoomTheSnapshotAndShotAreReadFromItsProperties) {
    RecordingRoomClient client;
    OnlinePhone phone(&client);
    client.inRoom = true;
    EXPECT_FALSE(phone.game->GetGamePlayStateData()) << "not written yet";

    RejoinGameData written;
    written.veriviGameType = VeriviGame::FREE_STYLE;
    written.numberOfGamesPlayed = 3;
    client.room.customProperties[kSnapshotKey] = Utility::SerializeObject(written);
    const auto read = phone.game->GetGamePlayStateData();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->veriviGameType, VeriviGame::FREE_STYLE);
    EXPECT_EQ(read->numberOfGamesPlayed, 3);
    // Text that cannot be read gives an empty result, not the snapshot read just before.
    client.room.customProperties[kSnapshotKey] = std::string("not a snapshot");
    EXPECT_FALSE(phone.game->GetGamePlayStateData());

    ShotPositionData shot;
    shot.isStrikerPocketed = true;
    const std::string text = Utility::SerializeObject(shot);
    client.room.customProperties[kShotKey] = text;
    // The capture starts after the snapshot reads, so the line found below comes from
    // `GetShotData`, which logs under the snapshot's name.
    Engine::LogCapture log;
    const auto board = phone.game->GetShotData();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->isStrikerPocketed);
    EXPECT_TRUE(log.Contains("GetGamePlayStateData" + text));
}

TEST(RoomSnapshot, TheShotIsWrittenInARoomMatchAndNeverInABotMatch) {
    RecordingRoomClient client;
    OnlinePhone phone(&client);
    client.inRoom = true;
    GameManager& game = *phone.game;
    game.currentGameMode = game.offlineAIGameMode;
    // The phone is inside a room throughout, so only the game mode can hold back the write. Both
    // kinds of bot match are tried.
    for (const auto kind : {OfflineAIGameModeType::FAKE_ONLINE, OfflineAIGameModeType::AI}) {
        game.offlineAIGameMode->modeType = kind;
        game.SaveShotData(ShotPositionData{});
    }
    // A lambda, so that each call counts afresh: first after the bot matches, then after the room
    // match.
    const auto writes = [&client] {
        return std::count_if(client.calls.begin(), client.calls.end(),
                             [](const std::string& c) { return c.rfind("SetRoomProperties", 0) == 0; });
    };
    EXPECT_EQ(writes(), 0) << "a bot match wrote to the room";
    // The room match's mode (its own issue builds it): the base mode of kind ONLINE.
    auto* roomMode = game.gameObject()->AddComponent<BaseGameMode>();
    roomMode->gameMode = GameMode::ONLINE;
    game.currentGameMode = roomMode;
    game.SaveShotData(ShotPositionData{});
    ASSERT_EQ(writes(), 1);
    EXPECT_NE(client.calls.back().find("SetRoomProperties " + kShotKey), std::string::npos) << client.calls.back();
}

}  // namespace
