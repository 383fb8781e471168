/*
 * Drives the sheet connection by hand-stepped frames and watches two results: how often the "UI"
 * scene loads and what the tables hold afterwards. Connect fills the component's sheet list inside
 * the world's construction bracket, and nothing is expected to load until a later frame is
 * stepped. Pending answers are shared by the whole process, so the fixture empties them on both
 * sides of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExperienceConfig.h"
#include "core/GoogleSheetConnection.h"
#include "core/RoomData.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

class Sheets : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::Register("UI", 0, [this] { ++uiLoads; });
        SpreadsheetPackage::PendingAnswers().clear();
    }
    void TearDown() override { SpreadsheetPackage::PendingAnswers().clear(); }

    void Connect(std::vector<GoogleSheetSO> sheets) {
        auto& world = Engine::World::Current();
        world.BeginConstruction();
        auto* connection = Engine::GameObject::Create("Sheets")->AddComponent<GoogleSheetConnection>();
        connection->googleSheetData = std::move(sheets);
        world.EndConstruction();
    }

    int uiLoads = 0;
    Testing::TestApp app;
};

TEST_F(Sheets, NoTablesOpensTheMenuInTheNextFrame) {
    Connect({});
    EXPECT_EQ(uiLoads, 0);
    app.Step();
    EXPECT_EQ(uiLoads, 1);
}

TEST_F(Sheets, ShippedSheetsRefreshTheirTablesThroughTheHandlers) {
    auto rooms = RoomData::LoadFromAssets();
    ASSERT_TRUE(rooms.has_value());
    // The refresh must bring every level back to 0, so 9 marks a row that was never rewritten.
    for (auto& room : rooms->rooms) room.unlockLevel = 9;
    const std::string firstRules = rooms->rooms.at(0).rules;
    ExperienceConfig xp;
    Connect({{&*rooms, "Rooms"}, {&xp, "Experience"}});
    app.Step();
    EXPECT_EQ(uiLoads, 1);
    for (const auto& room : rooms->rooms) EXPECT_EQ(room.unlockLevel, 0);
    EXPECT_EQ(rooms->rooms.at(0).rules, firstRules);
    const auto shipped = ExperienceConfig::LoadFromAssets();
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(xp.experienceDetails, shipped->experienceDetails);
}

// With no answer for the name, five frames pass without a menu load and the request stays listed
// under that name.
TEST_F(Sheets, ATableNeverAnsweredKeepsTheMenuClosed) {
    ExperienceConfig xp;
    Connect({{&xp, "NoSuchTable"}});
    app.Step(5);
    EXPECT_EQ(uiLoads, 0);
    EXPECT_EQ(SpreadsheetPackage::PendingAnswers().count("NoSuchTable"), 1u);
}

}  // namespace
