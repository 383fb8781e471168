/*
 * Checks the room and experience tables from single values up to whole-table updates. The first
 * tests build RoomModel objects by hand to pin puck counts, rule splitting, locking, JSON and
 * lookups through RoomManager. Later ones load the shipped tables, then point the loader at a
 * temporary folder to see how missing, malformed and out-of-range data is treated. The last group
 * passes sheet answers to existing tables and checks which values are replaced, kept or reset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/ExperienceConfig.h"
#include "core/GoogleSheetData.h"
#include "core/RoomData.h"
#include "core/RoomManager.h"
#include "core/Utility.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;
using CT = CricketCoinType;

// Sets just the id and name; the other fields keep their defaults, which is enough for lookups.
RoomModel Room(int id, std::string name) {
    RoomModel r;
    r.roomId = id;
    r.roomName = std::move(name);
    return r;
}

struct PucksCase {
    std::optional<VeriviGame> game;
    int expected;
};

// Converts the optional variant to readable text, since a case may hold no variant at all.
void PrintTo(const PucksCase& c, std::ostream* os) {
    *os << (c.game ? std::to_string(static_cast<int>(*c.game)) : std::string("no variant"));
}

class Pucks : public ::testing::TestWithParam<PucksCase> {};

// The two counts differ, 9 and 5, so the result shows which field was read: FREE_STYLE takes 5 and
// the other named variants take 9.
TEST_P(Pucks, FreeStyleHasItsOwnCount) {
    RoomModel room;
    room.pucks = 9;
    room.freeStylePucks = 5;
    EXPECT_EQ(room.GetPucks(GetParam().game), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Pucks,
                         ::testing::Values(PucksCase{VeriviGame::FREE_STYLE, 5}, PucksCase{VeriviGame::BLACK_AND_WHITE, 9},
                                           PucksCase{VeriviGame::DISC_POOL, 9}, PucksCase{VeriviGame::CRICKET, 9},
                                           PucksCase{VeriviGame::CRICKET_STYLE, 9}, PucksCase{std::nullopt, 9}));

// In the table above, 9 could have come from the room. Here the room holds 7 and 3, so a result of
// 9 without a variant must be a fixed number.
TEST(RoomPucks, NoVariantIsNineWhateverTheRoomSays) {
    RoomModel room;
    room.pucks = 7;
    room.freeStylePucks = 3;
    EXPECT_EQ(room.GetPucks(std::nullopt), 9);
    EXPECT_EQ(room.GetPucks(VeriviGame::CRICKET), 7);
}

struct RulesCase {
    const char* text;
    std::vector<std::string> lines;
};

// The quotes keep the empty text visible in test output.
void PrintTo(const RulesCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Rules : public ::testing::TestWithParam<RulesCase> {};

// Empty text gives no lines at all, not one empty line. Otherwise a comma always separates two
// pieces, so "a," gives "a" and an empty piece, and "," gives two empty pieces.
TEST_P(Rules, SplitAtEveryCommaKeepingEmptyPieces) {
    RoomModel room;
    room.rules = GetParam().text;
    EXPECT_EQ(room.GetRules(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Table, Rules,
                         ::testing::Values(RulesCase{"Cover the queen,,Striker foul", {"Cover the queen", "", "Striker foul"}},
                                           RulesCase{"", {}}, RulesCase{"One line", {"One line"}},
                                           RulesCase{"a,", {"a", ""}}, RulesCase{",", {"", ""}}));

// One, Wicket, Six, Wicket counts as 2; an empty list counts as 0.
TEST(RoomModelTest, WicketsCountOnlyWicketEntries) {
    RoomModel room;
    room.cricketCoinTypes = {CT::One, CT::Wicket, CT::Six, CT::Wicket};
    EXPECT_EQ(room.GetWickets(), 2);
    room.cricketCoinTypes.clear();
    EXPECT_EQ(room.GetWickets(), 0);
}

// The boundary belongs to the open side: with unlock level 4, a player at 3 is locked out and one
// at 4 gets in.
TEST(RoomModelTest, LockedOnlyBelowTheUnlockLevel) {
    RoomModel room;
    room.unlockLevel = 4;
    EXPECT_TRUE(room.IsLocked(3));
    EXPECT_FALSE(room.IsLocked(4));
    EXPECT_FALSE(room.IsLocked(5));
}

// The whole text is compared, so renaming or reordering a field breaks this test. Coin types are
// written as their numbers: One, Wicket and Six become 1, 11 and 6. The percentage is 47.5 because
// a float holds it exactly.
TEST(RoomModelTest, JsonInFieldOrderAndRoundTrip) {
    RoomModel room = Room(2, "Eden Gardens Stadium");
    room.entryCoins = 500;
    room.onlinePlayersPercentage = 47.5f;
    room.winCoins = 900;
    room.winAdReward = 200;
    room.loseAdReward = 80;
    room.pucks = 9;
    room.shots = 8;
    room.freeStylePucks = 5;
    room.winXP = 45;
    room.loseXP = 12;
    room.botIndex = -1;
    room.unlockLevel = 4;
    room.rules = "a,b";
    room.cricketCoinTypes = {CT::One, CT::Wicket, CT::Six};
    const std::string text = Utility::SerializeObject(room);
    EXPECT_EQ(text,
              R"({"roomId":2,"roomName":"Eden Gardens Stadium","entryCoins":500,"onlinePlayersPercentage":47.5,)"
              R"("winCoins":900,"winAdReward":200,"loseAdReward":80,"pucks":9,"shots":8,"freeStylePucks":5,)"
              R"("winXP":45,"loseXP":12,"botIndex":-1,"unlockLevel":4,"rules":"a,b","cricketCoinTypes":[1,11,6]})");
    const auto back = Utility::DeserializeObject<RoomModel>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, room);
}

class Manager : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = Engine::GameObject::Create("RoomManager");
        manager = go->AddComponent<RoomManager>();
        manager->roomData = std::make_shared<RoomData>();
        // Id 1 and the name "Harbour Club" both appear twice, at overlapping positions, so a
        // lookup that returned the last match would give a visibly different room.
        manager->roomData->rooms = {Room(0, "Street Corner"), Room(1, "Harbour Club"), Room(2, "Harbour Club"),
                                    Room(1, "Late Copy")};
    }

    Testing::TestApp app;
    RoomManager* manager = nullptr;
};

// Adding the component is enough to set Instance; no further start-up call is made here.
TEST_F(Manager, InstanceIsSetWhenCreated) { EXPECT_EQ(RoomManager::Instance.get(), manager); }

TEST_F(Manager, LookupsGiveTheFirstMatchOrNone) {
    ASSERT_NE(manager->GetRoomModel(1), nullptr);
    EXPECT_EQ(manager->GetRoomModel(1)->roomName, "Harbour Club");
    EXPECT_EQ(manager->GetRoomModel("Harbour Club")->roomId, 1);
    // This room is hidden from a lookup by id, because an earlier room also has id 1, but its name
    // still reaches it.
    EXPECT_EQ(manager->GetRoomModel("Late Copy")->roomId, 1);
    EXPECT_EQ(manager->GetRoomModel(9), nullptr);
    EXPECT_EQ(manager->GetRoomModel(-1), nullptr);
    // Names must match in letter case too.
    EXPECT_EQ(manager->GetRoomModel("harbour club"), nullptr);
    EXPECT_EQ(manager->GetRoomModel(""), nullptr);
    // With the table gone, a lookup must return null rather than read through the empty pointer.
    manager->roomData.reset();
    EXPECT_EQ(manager->GetRoomModel(0), nullptr);
}

TEST(ShippedTables, RoomsAreNumberedByPositionAndPlayable) {
    // Capturing starts before the load, so any complaint from the loader about the shipped table
    // fails the test.
    Engine::LogCapture log;
    const auto table = RoomData::LoadFromAssets();
    ASSERT_TRUE(table.has_value());
    ASSERT_FALSE(table->rooms.empty());
    EXPECT_TRUE(log.Lines().empty());
    // Starts below zero so the first room may unlock at level 0. Later rooms may share a level
    // with the one before but may not drop below it.
    int previousUnlock = -1;
    for (std::size_t i = 0; i < table->rooms.size(); ++i) {
        const RoomModel& room = table->rooms[i];
        SCOPED_TRACE(room.roomName);
        // Ids must equal positions, because the loader logs a line for a room whose id differs
        // from its index.
        EXPECT_EQ(room.roomId, static_cast<int>(i));
        EXPECT_FALSE(room.GetRules().empty());
        // Strictly greater: a win has to pay more than the entry cost.
        EXPECT_GT(room.winCoins, room.entryCoins);
        EXPECT_GE(room.unlockLevel, previousUnlock);
        previousUnlock = room.unlockLevel;
        EXPECT_GT(room.shots, 0);
        // The cricket rack takes white pucks for runs, the king for a six and black pucks for wickets.
        int white = 0, sixes = 0;
        for (CT kind : room.cricketCoinTypes) {
            EXPECT_TRUE(kind == CT::One || kind == CT::Two || kind == CT::Four || kind == CT::Six || kind == CT::Wicket);
            // The comparison is a bool that adds 0 or 1, so the three run values share one
            // counter.
            white += kind == CT::One || kind == CT::Two || kind == CT::Four;
            sixes += kind == CT::Six;
        }
        EXPECT_LE(white, 9);
        EXPECT_LE(sixes, 1);
        EXPECT_GE(room.GetWickets(), 1);
        EXPECT_LE(room.GetWickets(), 9);
    }
    // Daily tasks name these two rooms.
    const auto named = [&](const char* name) {
        return std::any_of(table->rooms.begin(), table->rooms.end(), [&](const RoomModel& r) { return r.roomName == name; });
    };
    EXPECT_TRUE(named("Eden Gardens Stadium"));
    EXPECT_TRUE(named("Sher-e-Bangla Stadium"));
}

TEST(ShippedTables, ExperienceRowsAreAllAboveZero) {
    Engine::LogCapture log;
    const auto table = ExperienceConfig::LoadFromAssets();
    ASSERT_TRUE(table.has_value());
    ASSERT_GT(table->experienceDetails.size(), 1u);
    // A failing row prints its name, as the loop has no other way to tell the rows apart.
    for (const auto& row : table->experienceDetails) EXPECT_GT(row.experience, 0) << row.name;
    EXPECT_TRUE(log.Lines().empty());
}

// Points the asset lookup at a folder of the test's own for its lifetime.
class AssetFolder {
public:
    // The process id in the folder name keeps test programs running at the same time out of each
    // other's files.
    AssetFolder() : root_(std::filesystem::temp_directory_path() / ("verivi_assets_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "tables");
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv changes the variable.
        if (const char* old = std::getenv("VERIVI_ASSETS")) previous_ = old;
        ::setenv("VERIVI_ASSETS", root_.c_str(), 1);
    }
    ~AssetFolder() {
        // A variable that was not set before is removed again, which differs from leaving it set
        // to an empty value.
        if (previous_) ::setenv("VERIVI_ASSETS", previous_->c_str(), 1);
        else ::unsetenv("VERIVI_ASSETS");
        std::filesystem::remove_all(root_);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a loader reads it. Writing the same name again replaces the old content.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / "tables" / name) << text; }

private:
    std::filesystem::path root_;
    // Empty when the variable was not set beforehand.
    std::optional<std::string> previous_;
};

TEST(TableLoading, MissingMalformedAndMisnumberedTables) {
    // The folder starts without table files, so the first two loads test missing files. Later
    // steps add or overwrite files in it, which makes their order matter.
    AssetFolder folder;
    Engine::LogCapture log;
    EXPECT_FALSE(RoomData::LoadFromAssets().has_value());
    EXPECT_FALSE(ExperienceConfig::LoadFromAssets().has_value());
    // Each failed load logs exactly one line.
    EXPECT_EQ(log.Lines().size(), 2u);

    // A wrong id is reported but not corrected or rejected: room B, with id 5 at position 1, stays
    // in the table.
    folder.Write("rooms.json", R"({"rooms":[{"roomId":0,"roomName":"A"},{"roomId":5,"roomName":"B"}]})");
    log.Clear();
    const auto rooms = RoomData::LoadFromAssets();
    ASSERT_TRUE(rooms.has_value());
    EXPECT_EQ(rooms->rooms.size(), 2u);
    EXPECT_EQ(log.Count("RoomData: room B has id 5 at position 1"), 1);

    // Covers a valid row, a zero and a negative. Requirements below 1 are raised to 1, so 100, 0
    // and -20 load as 100, 1 and 1.
    folder.Write("experience.json", R"({"experienceDetails":[{"name":"L0","experience":100},{"name":"L1","experience":0},)"
                                    R"({"name":"L2","experience":-20}]})");
    log.Clear();
    const auto xp = ExperienceConfig::LoadFromAssets();
    ASSERT_TRUE(xp.has_value());
    ASSERT_EQ(xp->experienceDetails.size(), 3u);
    EXPECT_EQ(xp->experienceDetails[0].experience, 100);
    EXPECT_EQ(xp->experienceDetails[1].experience, 1);
    EXPECT_EQ(xp->experienceDetails[2].experience, 1);
    // The message gives the row's index from zero and the value as written in the file, not the
    // raised one.
    EXPECT_EQ(log.Count("ExperienceConfig: row 2 needs -20 points; 1 is used"), 1);

    // Replaces the good file with cut-off JSON, which must give no table instead of a partial one.
    folder.Write("experience.json", R"({"experienceDetails":[)");
    EXPECT_FALSE(ExperienceConfig::LoadFromAssets().has_value());
}

TEST(SheetRows, EmptyArrayAndDefaultsForMissingColumns) {
    EXPECT_TRUE(GoogleSheetData<RoomModel>::GetData("[]").empty());
    // Columns absent from the row keep the RoomModel defaults, so the expected room differs from a
    // new one just in its id.
    const auto rows = GoogleSheetData<RoomModel>::GetData(R"([{"roomId":3}])");
    ASSERT_EQ(rows.size(), 1u);
    RoomModel expected;
    expected.roomId = 3;
    EXPECT_EQ(rows[0], expected);
    Engine::LogCapture log;
    // Broken text also gives no rows, but unlike a valid empty array it must leave a log line.
    EXPECT_TRUE(GoogleSheetData<RoomModel>::GetData("[{").empty());
    EXPECT_FALSE(log.Lines().empty());
}

// The twelve columns taken are those from roomId to botIndex, leaving out the online percentage.
// That percentage, the rules and the coin types keep their old values even when the sheet supplies
// new ones.
TEST(SheetRefresh, RoomsTakeTwelveColumnsAndComeOutUnlocked) {
    RoomData table;
    for (int i = 0; i < 2; ++i) {
        RoomModel r = Room(i, "Old " + std::to_string(i));
        r.unlockLevel = 5 + i;
        r.rules = "kept rule " + std::to_string(i);
        r.cricketCoinTypes = {CT::Wicket, CT::Six};
        r.onlinePlayersPercentage = 40.0f;
        table.rooms.push_back(r);
    }
    // The answer has three rows for a table of two rooms. Existing rooms are updated and the extra
    // row "Beyond" is dropped, so the size stays 2.
    DataContainer answer{std::string(DataContainer::getTable),
                         R"([{"roomId":0,"roomName":"New 0","entryCoins":10,"onlinePlayersPercentage":99,"winCoins":20,)"
                         R"("winAdReward":3,"loseAdReward":4,"pucks":8,"shots":6,"freeStylePucks":4,"winXP":7,"loseXP":2,)"
                         R"("botIndex":1,"unlockLevel":9,"rules":"new","cricketCoinTypes":[1]},)"
                         R"({"roomId":1,"roomName":"New 1","unlockLevel":3},{"roomId":2,"roomName":"Beyond"}])"};
    Engine::LogCapture log;
    table.GoogleSheetResponse(answer);
    EXPECT_TRUE(log.Contains("3"));
    ASSERT_EQ(table.rooms.size(), 2u);
    const RoomModel& first = table.rooms[0];
    EXPECT_EQ(first.roomName, "New 0");
    EXPECT_EQ(first.entryCoins, 10);
    EXPECT_EQ(first.winCoins, 20);
    EXPECT_EQ(first.winAdReward, 3);
    EXPECT_EQ(first.loseAdReward, 4);
    EXPECT_EQ(first.pucks, 8);
    EXPECT_EQ(first.shots, 6);
    EXPECT_EQ(first.freeStylePucks, 4);
    EXPECT_EQ(first.winXP, 7);
    EXPECT_EQ(first.loseXP, 2);
    EXPECT_EQ(first.botIndex, 1);
    EXPECT_FLOAT_EQ(first.onlinePlayersPercentage, 40.0f);
    EXPECT_EQ(first.rules, "kept rule 0");
    EXPECT_EQ(first.cricketCoinTypes, (std::vector<CT>{CT::Wicket, CT::Six}));
    // Unlock levels come from neither side: the table held 5 and 6, the sheet sent 9 and 3, and
    // both rooms end at 0.
    for (const auto& room : table.rooms) EXPECT_EQ(room.unlockLevel, 0) << room.roomName;
    EXPECT_EQ(table.rooms[1].roomName, "New 1");

    // The copy shows that an answer for an action other than getTable leaves the rooms untouched,
    // even though it carries a well-formed row.
    const RoomData before = table;
    table.GoogleSheetResponse(DataContainer{"insertRows", R"([{"roomId":7,"roomName":"Ignored"}])"});
    EXPECT_EQ(table.rooms, before.rooms);
}

// Unlike the rooms, experience rows are replaced as a whole: three old rows become the two that
// were sent, and -3 is raised to 1 as it is when loading from a file.
TEST(SheetRefresh, ExperienceTableIsRebuilt) {
    ExperienceConfig config;
    config.experienceDetails = {{"old", 5}, {"old", 6}, {"old", 7}};
    config.GoogleSheetResponse(DataContainer{std::string(DataContainer::getTable),
                                             R"([{"name":"Level 0","experience":100},{"name":"Level 1","experience":-3}])"});
    EXPECT_EQ(config.experienceDetails, (std::vector<ExperienceDetails>{{"Level 0", 100}, {"Level 1", 1}}));

    // The same empty payload appears twice with different actions. Under "other" it is ignored and
    // two rows remain; under getTable it empties the table and logs that once.
    config.GoogleSheetResponse(DataContainer{"other", "[]"});
    EXPECT_EQ(config.experienceDetails.size(), 2u);

    Engine::LogCapture log;
    config.GoogleSheetResponse(DataContainer{std::string(DataContainer::getTable), "[]"});
    EXPECT_TRUE(config.experienceDetails.empty());
    EXPECT_EQ(log.Count("ExperienceConfig: the experience table is empty"), 1);
}

}  // namespace
