/*
 * Books finished games through UserHandler and checks what changes in the player's record, the win
 * chests and the reports sent to other parts of the game. The Booking fixture builds the managers
 * and a small room table, then four listeners write into one list, so a test can compare the order
 * of reports across their sources. A test sets the record's starting values, selects a room by id,
 * books a win or a loss and compares the results. The last, parameterised test passes an id
 * straight to AddGameData, because selecting needs a room that exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DataManager.h"
#include "core/ExperienceConfig.h"
#include "core/NeighbourCalls.h"
#include "core/RoomData.h"
#include "core/RoomManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "flow/UserHandler.h"
#include "inventory/chests/ChestDataManager.h"
#include "inventory/chests/WinChestManager.h"
#include "progression/records/TaskEventHandler.h"
#include "services/AnalyticsManager.h"
#include "tests/core/support/CoreWorld.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using DailyTaskSystem::TaskEventHandler;
using DailyTaskSystem::TaskType;

// Fields not set here keep the defaults of RoomModel.
RoomModel Room(int id, const std::string& name, int winCoins, int winXP, int loseXP) {
    RoomModel room;
    room.roomId = id;
    room.roomName = name;
    room.winCoins = winCoins;
    room.winXP = winXP;
    room.loseXP = loseXP;
    return room;
}

// The records, a room table whose third room has id 5 (a remote table that left rooms out), and
// a recording of every report the booking makes, in order.
struct Booking {
    // Declared first, so the app exists before the components the constructor makes and is
    // destroyed after the other members.
    Testing::TestApp app;
    DataManager* data;
    UserHandler* handler;
    ChestSystem::ChestDataManager* chests;
    ChestSystem::WinChestManager* winChest;
    std::vector<std::string> reports;

    Booking() {
        Testing::ResetCoreState();
        // The event is static and outlives a test, so listeners left from an earlier one would
        // otherwise still be called here.
        NeighbourCalls::onCall.Clear();
        data = Testing::MakeRecords();
        ExperienceConfig xp;
        // The tests earn at most 20 XP, well below the smallest need of 100.
        for (int need : {100, 200, 300, 400}) xp.experienceDetails.push_back({"level", need});
        data->xpData = xp;
        auto* rooms = Testing::MakeComponent<RoomManager>("RoomManager");
        rooms->roomData = std::make_shared<RoomData>();
        // Ids and positions agree for the first two rooms and part at the third: position 2 holds
        // id 5. A lookup by position would therefore show up in the tests that use id 5 or 2.
        rooms->roomData->rooms = {Room(0, "Street Corner", 100, 10, 2), Room(1, "Harbour Club", 300, 15, 4),
                                  Room(5, "Champions Hall", 500, 20, 6)};
        Testing::MakeComponent<GameManager>("GameManager");
        chests = Testing::MakeComponent<ChestSystem::ChestDataManager>("ChestDataManager");
        winChest = Testing::MakeComponent<ChestSystem::WinChestManager>("WinChestManager");
        handler = Testing::MakeComponent<UserHandler>("UserHandler");
        // The listeners capture this fixture, so they must be removed before it goes away; the
        // destructor does that.
        TaskEventHandler::onProgress.Add([this](TaskType type, int amount) {
            reports.push_back("task " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
        });
        TaskEventHandler::onProgressReset.Add(
            [this](TaskType type) { reports.push_back("reset " + std::to_string(static_cast<int>(type))); });
        NeighbourCalls::onCall.Add([this](const std::string& call) { reports.push_back(call); });
        Kovra::Plugins::Analytics::AnalyticsManager::onReport.Add(
            [this](const Kovra::Plugins::Analytics::AnalyticsEvent& e) {
                // Other analytics events are left out, so the expected lists don't depend on them.
                if (e.name != "Resource_Added") return;
                std::string text = "analytics " + e.name;
                // Parameters are written in the order the event holds them, so the expected text
                // fixes that order too.
                for (const auto& [k, v] : e.parameters) text += " " + k + "=" + v;
                reports.push_back(text);
            });
    }
    ~Booking() {
        NeighbourCalls::onCall.Clear();
        TaskEventHandler::onProgress.Clear();
        TaskEventHandler::onProgressReset.Clear();
        Kovra::Plugins::Analytics::AnalyticsManager::onReport.Clear();
    }
    // The lookup's result is dereferenced at once, so the id must be in the table.
    void Select(int roomId) { data->currentSelectedRoom(*RoomManager::Instance->GetRoomModel(roomId)); }
};

// The task number comes from the enum, so renumbering the tasks doesn't break the text. The 500 is
// the winCoins of room 5.
const std::string kEarnCoin = "task " + std::to_string(static_cast<int>(TaskType::EarnCoin)) + " 500";
const std::string kWinGame = "task " + std::to_string(static_cast<int>(TaskType::WIN_GAME)) + " 1";
const std::string kWinInRow = "task " + std::to_string(static_cast<int>(TaskType::WIN_GAME_IN_ROW)) + " 1";
const std::string kInRowReset = "reset " + std::to_string(static_cast<int>(TaskType::WIN_GAME_IN_ROW));

// Room 5 pays 500 coins and 20 XP, so 1000 coins become 1500. The streak goes from 2 to 3 and
// passes the old best of 2, which must follow it.
TEST(Booking, AWinBooksGamesStreakBestCoinsAndReportsInOrderForTheRoomOfThatId) {
    Booking b;
    auto& record = b.data->revaroPlayerData;
    record.totalGames = 7;
    record.totalWin = 3;
    record.currentWinStreak = 2;
    record.bestWinStreak = 2;
    record.coins = 1000;
    b.Select(5);
    // Taken after the room is selected, so a save made by the selection would not be counted.
    const int savesBefore = b.data->playerDataSaveCount();

    b.handler->AddGameDataToRevaroConnect(true);

    EXPECT_EQ(record.totalGames, 8);
    EXPECT_EQ(record.totalWin, 4);
    EXPECT_EQ(record.currentWinStreak, 3);
    EXPECT_EQ(record.bestWinStreak, 3);
    EXPECT_EQ(record.coins, 1500);
    EXPECT_EQ(record.totalxp, 20);
    EXPECT_EQ(b.chests->GetWinChestProgress(), 1);
    EXPECT_EQ(b.chests->chestSystemData.collectedRoomIdsToClaimChests, std::vector<int>{5});
    // The coin reward saves once and the booking saves again at its end.
    EXPECT_EQ(b.data->playerDataSaveCount(), savesBefore + 2);
    // The whole list is compared, so a missing, extra or reordered report fails. The 5 in the
    // chest and pass reports is the room's id, not its position 2.
    const std::vector<std::string> expected = {
        kEarnCoin,
        "analytics Resource_Added Currency=COINS Amount=500 ItemType=GamePlay ItemId=BLACK_AND_WHITE",
        "ChestDataManager.AddRoomId 5",
        "WinChestManager.IncreaseWinProgress",
        kWinGame,
        "CricketFrenzyManager.AddPoint Champions Hall 0",
        "VeriviPassManager.AddWinPoint 5",
        kWinInRow,
    };
    EXPECT_EQ(b.reports, expected);
}

// The loss pays the loseXP of room 1, which is 4, and leaves the coins at 1000. The exact report
// list also shows that no coin, chest or win report is sent.
TEST(Booking, ALossAfterAStreakOfFourEndsTheStreakKeepsTheBestAndResetsTheInARowTask) {
    Booking b;
    auto& record = b.data->revaroPlayerData;
    record.currentWinStreak = 4;
    record.bestWinStreak = 6;
    record.coins = 1000;
    b.Select(1);

    b.handler->AddGameDataToRevaroConnect(false);

    EXPECT_EQ(record.totalGames, 1);
    EXPECT_EQ(record.totalWin, 0);
    EXPECT_EQ(record.currentWinStreak, 0);
    EXPECT_EQ(record.bestWinStreak, 6);
    EXPECT_EQ(record.coins, 1000);
    EXPECT_EQ(record.totalxp, 4);
    EXPECT_EQ(b.reports, (std::vector<std::string>{"VeriviPassManager.AddLossPoint 1", kInRowReset}));
}

TEST(Booking, AFriendsWinAddsNoWinChestProgress) {
    Booking b;
    // Set after the fixture is built, since its constructor makes the GameManager.
    GameManager::Instance->matchMode = MatchMode::FRIENDLY_MATCH;
    b.Select(0);
    b.handler->AddGameDataToRevaroConnect(true);
    EXPECT_EQ(b.data->revaroPlayerData.totalWin, 1);
    // The win still counts and pays the 100 coins of room 0; the chest progress and the list of
    // collected rooms stay untouched.
    EXPECT_EQ(b.data->revaroPlayerData.coins, 100);
    EXPECT_EQ(b.chests->GetWinChestProgress(), 0);
    EXPECT_TRUE(b.chests->chestSystemData.collectedRoomIdsToClaimChests.empty());
}

struct MissingRoom {
    const char* name;
    int id;
};

class BookingMissingRoom : public ::testing::TestWithParam<MissingRoom> {};

TEST_P(BookingMissingRoom, CountsTheGameOnlyAndLogsAnError) {
    Booking b;
    auto& record = b.data->revaroPlayerData;
    record.coins = 1000;
    record.currentWinStreak = 2;
    // Must exist before the booking, so that the error line is captured.
    Engine::LogCapture log;
    // Position 2 holds the room of id 5: by position this would book that room.
    b.handler->AddGameData(true, GetParam().id);
    EXPECT_EQ(record.totalGames, 1);
    EXPECT_EQ(record.totalWin, 0);
    EXPECT_EQ(record.currentWinStreak, 2);
    EXPECT_EQ(record.coins, 1000);
    // No listener was called at all, so the missing room stops the booking before any reward or
    // task report.
    EXPECT_TRUE(b.reports.empty());
    bool logged = false;
    // One matching error line is enough; other lines may be logged around it.
    for (const auto& line : log.Lines()) logged = logged || (line.type == Engine::LogType::Error &&
                                                           line.text.find("no room with id") != std::string::npos);
    EXPECT_TRUE(logged);
}

// Id 2 is a valid position but no room's id, while 9 is neither, so the first case catches a
// lookup by position and the second a lookup past the end.
INSTANTIATE_TEST_SUITE_P(Ids, BookingMissingRoom,
                         ::testing::Values(MissingRoom{"IdOfAPositionOnly", 2}, MissingRoom{"PastTheTable", 9}),
                         [](const ::testing::TestParamInfo<MissingRoom>& p) { return std::string(p.param.name); });

}  // namespace
