/*
 * Checks the tables behind the invented opponents without playing a match. The first half loads or
 * parses OfflineAIModeSettings and compares the list that Problems returns for a given highest
 * level, set of rooms and number of strengths. The second half runs each drawing rule over many
 * seeds with Outcomes and compares the set of results with the exact set expected, usually built
 * by Span.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ai/AIAssetLoader.h"
#include "ai/behaviour/AIProfiles.h"
#include "core/AssetLocator.h"
#include "core/ExperienceConfig.h"
#include "core/RoomData.h"
#include "rules/BotProfileData.h"
#include "rules/OfflineAIModeSettings.h"
#include "rules/PlayerLevelBotConfiguration.h"

// The online-looking match's authored tables: the shipped file covers what the game can ask of it,
// broken tables are named, and the statistics and equipment rules draw inside their ranges.
namespace {

using namespace Kovra::Verivi;

// Gives 0 when the profiles cannot be loaded; the caller asserts a count above 0 so that the later
// checks do not run against an empty rank.
int ShippedStrengths() {
    const auto profiles = AIAssetLoader::Shared().Load<AIProfiles>(AIProfiles::kAssetPath);
    return profiles ? static_cast<int>(profiles->aiProfilesForOnlineBots.size()) : 0;
}

TEST(ComputerMatchTables, TheShippedTablesCoverEveryLevelRoomAndStrength) {
    const int strengths = ShippedStrengths();
    ASSERT_GT(strengths, 0) << "the behaviour profiles did not load (VERIVI_ASSETS)";
    const auto settings = OfflineAIModeSettings::LoadFromAssets(strengths);
    ASSERT_TRUE(settings);
    const auto experience = ExperienceConfig::LoadFromAssets();
    const auto rooms = RoomData::LoadFromAssets();
    ASSERT_TRUE(experience && rooms);
    std::vector<int> ids;
    for (const RoomModel& room : rooms->rooms) ids.push_back(room.roomId);
    // Levels count from 0, so a table of 10 entries has 9 as its highest level.
    const int highest = static_cast<int>(experience->experienceDetails.size()) - 1;
    // Compared with an empty list, and not just tested for emptiness, so that a failure prints the
    // problems themselves.
    EXPECT_EQ(settings->Problems(highest, ids, strengths), std::vector<std::string>{});
    // Problems already reports a room without a chance; the equal sizes add that the table has no
    // surplus entries.
    EXPECT_EQ(settings->rematchPossibility.size(), rooms->rooms.size());
}

// One faulty table: the test's name, the JSON text and the exact message expected for it.
struct Broken {
    const char* name;
    const char* text;
    const char* problem;
};

// Each row has a single fault, because the test expects a list of exactly one message. They are
// judged for highest level 3, room 0 and one strength: in LevelGap the equipment runs from 1 to 2,
// which leaves level 3 without any. The other rows also show what is accepted, such as a chance of
// 0 or a statistics record with its ranges left out.
const Broken kBroken[] = {
    {"LevelGap",
     R"({"playerLevelBotConfigurations":[{"playerLevel":{"x":1,"y":2},"strikerIndex":[0],"puckIndex":[0]}],
         "rematchPossibility":[{"roomId":0,"possibility":50}],"botProfileDatas":[{}]})",
     "no equipment for level 3"},
    {"NoStrikers",
     R"({"playerLevelBotConfigurations":[{"playerLevel":{"x":1,"y":3},"strikerIndex":[],"puckIndex":[0]}],
         "rematchPossibility":[{"roomId":0,"possibility":50}],"botProfileDatas":[{}]})",
     "playerLevelBotConfigurations[0]: no strikers"},
    {"RoomWithoutChance",
     R"({"playerLevelBotConfigurations":[{"playerLevel":{"x":1,"y":3},"strikerIndex":[0],"puckIndex":[0]}],
         "rematchPossibility":[],"botProfileDatas":[{}]})",
     "no rematch chance for room 0"},
    {"ChanceAbove100",
     R"({"playerLevelBotConfigurations":[{"playerLevel":{"x":1,"y":3},"strikerIndex":[0],"puckIndex":[0]}],
         "rematchPossibility":[{"roomId":0,"possibility":101}],"botProfileDatas":[{}]})",
     "room 0: chance 101 is not a percentage"},
    {"SwappedRange",
     R"({"playerLevelBotConfigurations":[{"playerLevel":{"x":1,"y":3},"strikerIndex":[0],"puckIndex":[0]}],
         "rematchPossibility":[{"roomId":0,"possibility":0}],"botProfileDatas":[{"totalMatchDifference":{"x":9,"y":2}}]})",
     "botProfileDatas[0].totalMatchDifference runs from 9 down to 2"},
    {"TooFewStrengths",
     R"({"playerLevelBotConfigurations":[{"playerLevel":{"x":1,"y":3},"strikerIndex":[0],"puckIndex":[0]}],
         "rematchPossibility":[{"roomId":0,"possibility":0}],"botProfileDatas":[]})",
     "statistics for 0 strengths, the rank gives 1"},
};

class BrokenTables : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenTables, AreReadWithTheirProblemNamed) {
    // Read still hands back the tables when their content is faulty; naming the faults is left to
    // Problems, which gets the same three limits.
    const auto settings = OfflineAIModeSettings::Read(GetParam().text, 3, {0}, 1);
    ASSERT_TRUE(settings);
    const std::vector<std::string> problems = settings->Problems(3, {0}, 1);
    EXPECT_EQ(problems, std::vector<std::string>{GetParam().problem});
}

INSTANTIATE_TEST_SUITE_P(Tables, BrokenTables, ::testing::ValuesIn(kBroken),
                         [](const auto& named) { return std::string(named.param.name); });

// The other outcome of Read: text that is no JSON, or JSON whose top level is a list, yields no
// settings at all.
TEST(ComputerMatchTables, TextThatIsNotTheRecordGivesNoTables) {
    EXPECT_FALSE(OfflineAIModeSettings::Read("not json", 3, {0}, 1));
    EXPECT_FALSE(OfflineAIModeSettings::Read("[1, 2]", 3, {0}, 1));
}

// Every value a rule can give over many draws, so that both a value outside the range and a
// range end never reached are seen.
template <class Draw>
std::set<int> Outcomes(Draw draw) {
    // Every seed gets a fresh source, so a run is repeatable. With 400 even draws from six values,
    // the chance of missing a given one is (5/6)^400, practically nil.
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Engine::RandomSource random(seed);
        seen.insert(draw(random));
    }
    return seen;
}

// Both ends belong to the set: Span(7, 9) is 7, 8 and 9. With `from` above `to` it is empty.
std::set<int> Span(int from, int to) {
    std::set<int> all;
    for (int v = from; v <= to; ++v) all.insert(v);
    return all;
}

// The sets must be equal, so a rule fails both when it leaves its range and when it cannot reach
// one of the ends.
TEST(InventedStatistics, EachRuleDrawsExactlyItsRange) {
    BotProfileData d;
    d.totalMatchDifference = {5, 10};
    d.xpLevelDifference = {-2, 3};
    d.winPercentageDifference = {0, 0};
    d.bestWinStreakRange = {2, 6};
    d.currentWinStreakRange = {1, 4};

    // The difference is added to the player's own figure: 0 plus 5 to 10.
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetTotalMatchesPlayed(0, r); }), Span(5, 10));
    // Kept inside the table's 10 levels at both ends.
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetXPLevel(0, 10, r); }), Span(0, 3));
    // 9 with a difference of -2 to 3 would run from 7 to 12; a table of 10 levels cuts it at 9.
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetXPLevel(9, 10, r); }), Span(7, 9));
    // With a table size of 0 there is no upper cut, so the full 7 to 12 comes out.
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetXPLevel(9, 0, r); }), Span(7, 12));
    // A player who won everything still meets a bot of at most 90 %.
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetTotalMatchesWon(20, 100, r); }), std::set<int>{18});
    // A negative percentage counts as 0 wins. The next line shows the rounding: half of 7 matches
    // is 3.5 and gives 3.
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetTotalMatchesWon(20, -30, r); }), std::set<int>{0});
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetTotalMatchesWon(7, 50, r); }), std::set<int>{3});
    // Above the range's low end: up to the range's top or the wins; at or below it: 1 .. wins.
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetBestWinStreak(4, r); }), Span(2, 4));
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetBestWinStreak(40, r); }), Span(2, 6));
    // 2 wins are not above the range's low end of 2, so the draw is from 1 to 2. With 0 wins,
    // below, the answer is 0, since a streak of 1 would exceed the wins.
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetBestWinStreak(2, r); }), Span(1, 2));
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetBestWinStreak(0, r); }), std::set<int>{0});
    // The range 1 to 4 is cut at the 3 wins. A single win is not above the low end, and there the
    // current streak may also be 0, unlike the best streak, which starts at 1.
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetCurrentWinStreak(3, r); }), Span(1, 3));
    EXPECT_EQ(Outcomes([&](auto& r) { return d.GetCurrentWinStreak(1, r); }), Span(0, 1));
}

// The configured list, the player's own puck, and the complete set of pucks that may be drawn for
// the opponent.
struct PuckCase {
    const char* name;
    std::vector<int> configured;
    int equipped;
    std::set<int> drawn;
};

class OpponentPuck : public ::testing::TestWithParam<PuckCase> {};

TEST_P(OpponentPuck, IsDrawnFromTheListWithoutThePlayersOwn) {
    PlayerLevelBotConfiguration c;
    c.puckIndex = GetParam().configured;
    // Compares whole sets, so a puck that should be possible but is never drawn fails as much as a
    // forbidden one.
    EXPECT_EQ(Outcomes([&](auto& r) { return c.GetPuckIndex(GetParam().equipped, r); }), GetParam().drawn);
}

// With an empty list the opponent gets a fixed puck that differs from the player's: 1 against 0,
// and 0 against 2. A list holding nothing but the player's own puck is the one row where both must
// end up with the same.
INSTANTIATE_TEST_SUITE_P(
    Equipment, OpponentPuck,
    ::testing::Values(PuckCase{"OthersOnly", {0, 1, 2}, 0, {1, 2}},
                      // Listed twice: one copy stays after the first is taken out.
                      PuckCase{"OwnListedTwice", {2, 2, 3}, 2, {2, 3}},
                      // Nothing else listed: the whole list rather than a draw from nothing.
                      PuckCase{"OnlyTheOwn", {1}, 1, {1}},
                      PuckCase{"NoneListedOwnZero", {}, 0, {1}},
                      PuckCase{"NoneListedOwnTwo", {}, 2, {0}}),
    [](const auto& named) { return std::string(named.param.name); });

}  // namespace
