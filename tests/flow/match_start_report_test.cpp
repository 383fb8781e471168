/*
 * Starts computer matches through the game manager and checks which analytics events and daily
 * task progress the start sends out, in what order and with what values. Prepare builds a fresh
 * world for a case, fills in rooms, equipment and player data, then hooks both event sources into
 * the fixture's lists. The test next picks the variant and starts the match inside Launch, runs
 * some frames, and compares the lists. Prepare has to come before Launch, since the listeners
 * record nothing sent earlier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/RoomData.h"
#include "core/RoomManager.h"
#include "inventory/InventoryManager.h"
#include "inventory/records/StrikerAndPucksManager.h"
#include "progression/records/TaskEventHandler.h"
#include "rules/OfflineAIGameMode.h"
#include "services/AnalyticsManager.h"
#include "tests/flow/support/FlowWorld.h"

namespace {

using namespace FlowTesting;
using Kovra::Plugins::Analytics::AnalyticsEvent;
using Kovra::Plugins::Analytics::AnalyticsManager;
using Kovra::Verivi::DailyTaskSystem::TaskEventHandler;
using Kovra::Verivi::DailyTaskSystem::TaskType;
using Orlek::Verivi::InventorySystem::InventoryManager;

// Each id is used in the player data, the catalogue and the inventory alike, so change it only
// here to keep the three in agreement.
constexpr int EPIC_STRIKER = 4;
constexpr int EPIC_PUCKS = 2;

RoomModel Room(int id, const char* name) {
    RoomModel room;
    room.roomId = id;
    room.roomName = name;
    // The fee grows with the id, 100, 200 and 300 for rooms 0 to 2, so an amount in a report tells
    // which room was charged.
    room.entryCoins = 100 * (id + 1);
    room.pucks = 9;
    return room;
}

struct ReportCase {
    const char* name;
    int roomId;
    int totalGames;
    VeriviGame variant;
    bool looksOnline;
    std::vector<std::string> analytics;
    std::vector<TaskType> tasks;
};

// A computer match started with the player's epic striker and epic puck set equipped, in one of
// three rooms: the two the daily tasks name and a smaller one.
class MatchStartReport : public FlowWorld {
protected:
    void Prepare(const ReportCase& c) {
        Build(AllProbes());
        // One fixture object runs several cases in a loop, so records of the previous case have to
        // go.
        tasks.clear();
        analytics.clear();
        auto* rooms = Testing::MakeComponent<RoomManager>("RoomManager");
        rooms->gameObject()->AddComponent<DDOL>();
        rooms->roomData = std::make_shared<RoomData>();
        rooms->roomData->rooms = {Room(0, "Street Corner"), Room(1, "Eden Gardens Stadium"),
                                  Room(2, "Sher-e-Bangla Stadium")};
        // The room id doubles as the position in the list, which holds as long as the rooms are
        // listed as 0, 1, 2.
        data->currentSelectedRoom(rooms->roomData->rooms[static_cast<std::size_t>(c.roomId)]);
        data->revaroPlayerData.totalGames = c.totalGames;
        data->playerData.strikerIndex = EPIC_STRIKER;
        data->playerData.puckIndex = EPIC_PUCKS;
        auto* catalogue = Testing::MakeComponent<StrikerAndPucksManager>("StrikerAndPucksManager");
        catalogue->gameObject()->AddComponent<DDOL>();
        // The STANDARD striker comes first, so taking the first entry instead of the equipped one
        // would not give EPIC.
        catalogue->strikerData.strikerInfos = {{1, RarityType::STANDARD, {}, {}}, {EPIC_STRIKER, RarityType::EPIC, {}, {}}};
        catalogue->pucksData.puckInfos = {{EPIC_PUCKS, RarityType::EPIC}};
        auto* inventory = Testing::MakeComponent<InventoryManager>("InventoryManager");
        inventory->gameObject()->AddComponent<DDOL>();
        inventory->strikerInventoryInfos.resize(1);
        inventory->strikerInventoryInfos[0].strikerId = EPIC_STRIKER;
        inventory->puckInventoryInfos.resize(1);
        inventory->puckInventoryInfos[0].puckId = EPIC_PUCKS;
        if (c.looksOnline) game->offlineAIGameMode->SetForFakeOnlineMode();

        // The lists are compared exactly, so a listener left from an earlier Prepare would record
        // each task twice and fail the case.
        TaskEventHandler::onProgress.Add([this](TaskType type, int) {
            // The fee's own spending task comes from the reward, not from the report.
            if (type != TaskType::SPEND_COINS) tasks.push_back(type);
        });
        AnalyticsManager::onReport.Add([this](const AnalyticsEvent& e) { analytics.push_back(e); });
    }

    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& e : analytics) names.push_back(e.name);
        return names;
    }

    std::vector<TaskType> tasks;
    std::vector<AnalyticsEvent> analytics;
};

TEST_F(MatchStartReport, ReportsByRoomFirstMatchVariantAndEquipment) {
    const std::vector<std::string> returning = {"GameStart", "RoomSelectionInfo", "Resource_Used"};
    // Order counts in both lists. The epic pucks are equipped in every case, yet UseEpicPuck is
    // expected only with BLACK_AND_WHITE.
    const std::vector<ReportCase> cases = {
        {"returning player in the Kolkata room", 1, 3, VeriviGame::BLACK_AND_WHITE, true, returning,
         {TaskType::PlayInKolkata, TaskType::PlayInKolkataORAbove, TaskType::PlayMatches, TaskType::PLAY_VERIVI_MODE,
          TaskType::USE_EPIC_STRIKER, TaskType::UseEpicPuck}},
        {"returning player in the Dhaka room, free style", 2, 3, VeriviGame::FREE_STYLE, true, returning,
         {TaskType::PlayInKolkataORAbove, TaskType::PlayInDhaka, TaskType::PlayMatches, TaskType::PLAY_FREESTYLE_MODE,
          TaskType::USE_EPIC_STRIKER}},
        {"returning player in a small room, disc pool", 0, 3, VeriviGame::DISC_POOL, true, returning,
         {TaskType::PlayMatches, TaskType::USE_EPIC_STRIKER}},
        {"very first match", 0, 0, VeriviGame::CRICKET_STYLE, true, {"First_Match"},
         {TaskType::PLAY_CRICKET_LITE_MODE, TaskType::USE_EPIC_STRIKER}},
        {"plain computer match", 1, 3, VeriviGame::BLACK_AND_WHITE, false, {}, {}},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c);
        Launch([&] {
            game->currentVeriviGame = Scenes::VariantField(*game, c.variant);
            game->StartOfflineAIGame(true);
        });
        RunFor(1.0);
        // Without this check the plain computer match, which expects two empty lists, would also
        // pass if no match had started.
        ASSERT_EQ(game->currentGameMode, game->offlineAIGameMode);
        EXPECT_EQ(AnalyticsNames(), c.analytics);
        EXPECT_EQ(tasks, c.tasks);
    }
}

TEST_F(MatchStartReport, SinkAndGameStartCarryTheRoomAndVariant) {
    // Prepare reads only the room, the number of games and the online look, so the name and
    // expected lists can stay empty.
    Prepare({"", 2, 3, VeriviGame::CRICKET, true, {}, {}});
    Launch([&] {
        game->currentVeriviGame = Scenes::VariantField(*game, VeriviGame::CRICKET);
        game->StartOfflineAIGame(true);
    });
    RunFor(1.0);
    // Guards the indexing below; 0 is GameStart and 2 is Resource_Used, in the order the test
    // above expects.
    ASSERT_EQ(analytics.size(), 3u);
    using Params = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(analytics[0].parameters,
              (Params{{"Match_Number", "3"}, {"Game_Mode", "CRICKET"}, {"Room_Name", "Sher-e-Bangla Stadium"}}));
    // Room 2 costs 100 * (2 + 1) = 300, the same sum that must be gone from the player's coins.
    EXPECT_EQ(analytics[2].parameters,
              (Params{{"Currency", "COINS"}, {"Amount", "300"}, {"ItemType", "GamePlay"}, {"ItemId", "CRICKET"}}));
    EXPECT_EQ(data->revaroPlayerData.coins, START_COINS - 300);
}

}  // namespace
