/*
 * Checks how a player's record turns into a rank and a bot strength, and how the tables behind
 * that are loaded. The calculation tests build a fresh record and calculator on a small table, put
 * game and win counts into the record, run the calculation and read the calculator's fields. The
 * loading tests need no such setup: one reads the shipped settings, the other alters one entry at
 * a time in a text that loads and expects a refusal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ai/RankCalculator.h"
#include "ai/RankCalculatorSettings.h"
#include "core/DataManager.h"
#include "engine/log/Debug.h"
#include "tests/core/support/CoreWorld.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

// A small table whose bands and multipliers make every step visible: the player's games pick the
// multiplier 2 (up to 100 games), 3 (101 to 200) or the default 4; the rank band below the
// player's rank (rank − 100) picks strength 11 (1 to 299) or 12 (300 up), and a band of 0 finds
// nothing; 10 games in 5 days at 2 a day give an activity bonus of 250.
RankData Table() {
    RankData t;
    t.botForcePlay = {false};
    // The sixth pair sets the band in these tests: −50 and 100 put minRank 100 below the rank and
    // maxRank 50 above it, so rank 195 gives 95 to 245. The zero pairs fill the places before it.
    t.offsetData = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {-50, 100}};
    t.botIndex = {11, 12};
    t.botRankData = {{1, 299}, {300, 100000}};
    t.multiplier = {2, 3, 4};
    t.gameRange = {{0, 100}, {101, 200}};
    // Each list has its own range of values, so a strength shows where it came from: 24 is
    // firstFive[4], picked by 4 games played, and 31 is fiveToTen[1], picked by the win
    // percentage.
    t.firstFive = {20, 21, 22, 23, 24};
    t.fiveToTen = {30, 31, 32, 33};
    return t;
}

struct Rank {
    Testing::TestApp app;
    DataManager* data;
    RankCalculator* calculator;

    Rank() {
        // Core state left by an earlier test is cleared before the records and the calculator are
        // made; the table and the two activity values then replace whatever the component started
        // with.
        Testing::ResetCoreState();
        data = Testing::MakeRecords();
        calculator = Testing::MakeComponent<RankCalculator>("RankCalculator");
        calculator->rankData = Table();
        calculator->gamesPerDay = 2.0f;
        calculator->totalNumberOfGamesPlayedIn5Days = 10;
    }
    // The counts reach the calculation through the record, not as arguments. CalculateRankData
    // takes the game count over into totalNumberOfGames, which GetMultiPlierForRank then reads.
    void Calculate(int games, int wins) {
        data->revaroPlayerData.totalGames = games;
        data->revaroPlayerData.totalWin = wins;
        calculator->CalculateRankData();
    }
};

TEST(RankTable, RecordsGiveRankBandAndBotStrength) {
    struct Case {
        const char* what;
        int games, wins;
        int winPercentage, multiplier, newAlgoRank, finalRank;
        std::optional<int> minRank, maxRank;
        int botOpponentValue;
    };
    // newAlgoRank = ⌊(G / 100 + 10) / 10 × G / 10 × 15 + multiplier × win %⌋, by hand.
    const std::vector<Case> cases = {
        {"62.5 % rounds down to the even 62", 8, 5, 62, 2, 136, 136, std::nullopt, std::nullopt, 33},
        {"63.5 % rounds up to the even 64; 200 games get no bonus", 200, 127, 64, 3, 552, 552, 452, 602, 12},
        {"201 games get the bonus of 250 and the default multiplier", 201, 127, 63, 4, 614, 864, 764, 914, 12},
        {"7 games, all won: fiveToTen 0", 7, 7, 100, 2, 210, 210, std::nullopt, std::nullopt, 30},
        {"7 games, 6 won (86 %): fiveToTen 1", 7, 6, 86, 2, 182, 182, std::nullopt, std::nullopt, 31},
        {"7 games, 5 won (71 %): fiveToTen 2", 7, 5, 71, 2, 152, 152, std::nullopt, std::nullopt, 32},
        {"7 games, 3 won (43 %): fiveToTen 3", 7, 3, 43, 2, 96, 96, std::nullopt, std::nullopt, 33},
        {"4 games: firstFive 4", 4, 1, 25, 2, 56, 56, std::nullopt, std::nullopt, 24},
        {"10 games take the rank bands", 10, 9, 90, 2, 195, 195, 95, 245, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rank r;
        r.Calculate(c.games, c.wins);
        const RankCalculator& k = *r.calculator;
        EXPECT_EQ(k.totalNumberOfGames, c.games);
        EXPECT_EQ(k.gameWinPercentage, c.winPercentage);
        EXPECT_EQ(k.GetMultiPlierForRank(), c.multiplier);
        // For 201 games with 127 won, 1.201 × 20.1 × 15 + 4 × 63 = 614.1, cut to 614; the bonus of
        // 250 makes finalRank 864. The bonus is worked out in every case, but at 200 games it is
        // not added and both ranks stay 552.
        EXPECT_EQ(k.newAlgoRank, c.newAlgoRank);
        EXPECT_EQ(k.finalRank, c.finalRank);
        EXPECT_FLOAT_EQ(k.factorForLast5DaysGame, 250.0f);
        if (c.minRank) {
            EXPECT_EQ(k.minRank, *c.minRank);
        }
        if (c.maxRank) {
            EXPECT_EQ(k.maxRank, *c.maxRank);
        }
        EXPECT_EQ(k.botOpponentValue, c.botOpponentValue);
        EXPECT_EQ(k.FinalRank(), c.finalRank);
    }
}

TEST(RankTable, ABandLookupThatFindsNothingKeepsTheStrength) {
    Rank r;
    r.calculator->botOpponentValue = 7;
    // 12 games, none won: rank 18, so the band below it starts at 0, which no band holds.
    r.Calculate(12, 0);
    // 1.012 × 1.2 × 15 is 18.2, cut to 18. 18 − 100 would be negative, so minRank stops at 0,
    // while the lowest band starts at 1.
    EXPECT_EQ(r.calculator->finalRank, 18);
    EXPECT_EQ(r.calculator->minRank, 0);
    EXPECT_EQ(r.calculator->botOpponentValue, 7);
}

TEST(RankTable, NoGamesSetOnlyTheNewPlayersStrength) {
    Rank r;
    RankCalculator& k = *r.calculator;
    // Nonzero presets make it visible if a run without games resets or recomputes these fields.
    // Such a run sets the game count to 0 and the strength to firstFive[0], which is 20, and
    // leaves the rest alone.
    k.gameWinPercentage = 55;
    k.factorForLast5DaysGame = 3.0f;
    k.numberOfGamesPlayedFactor = 1.3f;
    k.newAlgoRank = 400;
    k.finalRank = 410;
    k.minRank = 300;
    k.maxRank = 460;
    r.Calculate(0, 0);
    EXPECT_EQ(k.botOpponentValue, 20);
    EXPECT_EQ(k.totalNumberOfGames, 0);
    EXPECT_EQ(k.gameWinPercentage, 55);
    EXPECT_FLOAT_EQ(k.factorForLast5DaysGame, 3.0f);
    EXPECT_FLOAT_EQ(k.numberOfGamesPlayedFactor, 1.3f);
    EXPECT_EQ(k.newAlgoRank, 400);
    EXPECT_EQ(k.finalRank, 410);
    EXPECT_EQ(k.minRank, 300);
    EXPECT_EQ(k.maxRank, 460);
}

TEST(RankTable, TheExperienceFactorGrowsWithTheGamesFromOneAndStopsAtOnePointSeven) {
    // The factor is 1 + games / 1000 up to 700 games: 500 games give 1.5, and 5000 stay at 1.7
    // instead of reaching 6.
    const std::vector<std::pair<int, float>> cases = {{1, 1.001f}, {100, 1.1f}, {500, 1.5f}, {700, 1.7f}, {5000, 1.7f}};
    for (const auto& [games, factor] : cases) {
        SCOPED_TRACE(games);
        Rank r;
        r.Calculate(games, 0);
        EXPECT_FLOAT_EQ(r.calculator->numberOfGamesPlayedFactor, factor);
    }
}

TEST(RankTable, TheMultiplierIsTheFirstGameBandsOrTheLastEntry) {
    Rank r;
    const std::vector<std::pair<int, int>> cases = {{0, 2}, {100, 2}, {101, 3}, {200, 3}, {201, 4}, {-3, 4}};
    for (const auto& [games, multiplier] : cases) {
        // The lookup needs only this field, so no full calculation runs. Both ends of a band
        // belong to it: 100 gives 2 and 101 gives 3. −3 lies in no band and takes the last entry,
        // as 201 does.
        r.calculator->totalNumberOfGames = games;
        EXPECT_EQ(r.calculator->GetMultiPlierForRank(), multiplier) << games << " games";
    }
}

TEST(RankSettings, TheShippedTablesLoadAndTheirStrengthsIndexTheOnlineBotProfiles) {
    const auto settings = RankCalculatorSettings::LoadFromAssets();
    ASSERT_TRUE(settings.has_value());
    EXPECT_GT(settings->gamesPerDay, 0.0f);
    const RankData& t = settings->rankData;
    // The online-bot ladder (assets/ai/aiprofiles.json) has six strengths.
    std::vector<int> reachable = t.botIndex;
    reachable.insert(reachable.end(), t.firstFive.begin(), t.firstFive.end());
    reachable.insert(reachable.end(), t.fiveToTen.begin(), t.fiveToTen.end());
    for (int strength : reachable) {
        EXPECT_GE(strength, 0);
        EXPECT_LT(strength, 6);
    }
    // Every rank has a band, so a player past nine games always gets a strength from the table.
    ASSERT_FALSE(t.botRankData.empty());
    EXPECT_EQ(t.botRankData.front().x, 0);
    // Each band starts one above the end of the one before, as 300 follows 299. A gap would leave
    // ranks whose lookup finds nothing and keeps the old strength.
    for (std::size_t i = 1; i < t.botRankData.size(); ++i) EXPECT_EQ(t.botRankData[i].x, t.botRankData[i - 1].y + 1);
}

TEST(RankSettings, TheLoaderRefusesTablesTheCalculationCannotUse) {
    const std::string good = R"("botForcePlay": [], "offsetData": [[0,0],[0,0],[0,0],[0,0],[0,0],[-5,5]],
        "botIndex": [0], "botRankData": [[0, 100]], "multiplier": [1], "gameRange": [], "firstFive": [0],
        "fiveToTen": [0, 0, 0, 0])";
    const auto text = [](const std::string& table, const std::string& rest) {
        return "{\"rankData\": {" + table + "}, " + rest + "}";
    };
    const std::string rest = R"("gamesPerDay": 4, "totalNumberOfGamesPlayedIn5Days": 10)";
    // The unaltered text has to load first, or the refusals below could come from something all
    // the cases share.
    ASSERT_TRUE(RankCalculatorSettings::FromText("rank.json", text(good, rest)).has_value());

    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // Replaces the first occurrence of from, which must occur in good: otherwise find gives npos
    // and replace throws. "[0, 0, 0, 0]" meets only fiveToTen, because the offset pairs are
    // written without spaces.
    const auto swap = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return text(t, rest);
    };
    const std::vector<Case> cases = {
        {"no games per day", text(good, R"("gamesPerDay": 0, "totalNumberOfGamesPlayedIn5Days": 10)"), "gamesPerDay: needs a value other than 0"},
        {"five offsets", swap("[[0,0],[0,0],[0,0],[0,0],[0,0],[-5,5]]", "[[0,0],[0,0],[0,0],[0,0],[0,0]]"), "offsetData: needs at least 6"},
        {"three win steps", swap("[0, 0, 0, 0]", "[0, 0, 0]"), "fiveToTen: needs 4 entries"},
        {"no multiplier", swap("\"multiplier\": [1]", "\"multiplier\": []"), "multiplier: needs at least one"},
        {"a game band without a multiplier", swap("\"gameRange\": []", "\"gameRange\": [[0, 5], [6, 9]]"), "multiplier: needs an entry per gameRange"},
        {"a rank band without a strength", swap("\"botRankData\": [[0, 100]]", "\"botRankData\": [[0, 100], [101, 200]]"), "botIndex: needs one entry per"},
        {"a negative strength", swap("\"firstFive\": [0]", "\"firstFive\": [-1]"), "firstFive[0]: needs a strength"},
        {"a band of one number", swap("[-5,5]", "[5]"), "offsetData[5]: needs a pair"},
        {"a fractional strength", swap("\"botIndex\": [0]", "\"botIndex\": [0.5]"), "botIndex[0]: needs a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture is made anew for each case, so a message logged for an earlier one cannot
        // satisfy this one.
        Engine::LogCapture log;
        EXPECT_FALSE(RankCalculatorSettings::FromText("rank.json", c.text).has_value());
        bool named = false;
        // The entry's message and the file name have to stand in the same log line; found in two
        // separate lines they do not count.
        for (const auto& line : log.Lines()) named = named || (line.text.find(c.message) != std::string::npos &&
                                                                line.text.find("rank.json") != std::string::npos);
        EXPECT_TRUE(named) << (log.Lines().empty() ? std::string("no log line") : log.Lines().back().text);
    }
}

}  // namespace
