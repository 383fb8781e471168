#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/RankCalculator.h"
#include "ai/behaviour/AIProfiles.h"
#include "ai/behaviour/BaseBehaviourProfile.h"
#include "core/DataManager.h"
#include "core/RoomManager.h"
#include "engine/log/Debug.h"
#include "tests/ai/support/ComputerMatch.h"
#include "tests/support/TestApp.h"

namespace {

using namespace Kovra::Verivi;

// The run's objects as the game makes them (the computer mode with its loaded profile table, the
// rank calculator beside the manager), the records and the shipped room table; no match.
struct RunObjects {
    Testing::TestApp app;
    AiTesting::ComputerMatch objects{app};

    OfflineAIGameMode& mode() { return *objects.scene().manager().offlineAIGameMode; }
    void Select(int roomId) {
        const RoomModel* room = RoomManager::Instance->GetRoomModel(roomId);
        ASSERT_NE(room, nullptr) << "room " << roomId;
        DataManager::Instance->currentSelectedRoom(*room);
    }
};

TEST(BotIndex, TheStreakPlusTheRoomIsKeptWithinTheOnlineBotProfiles) {
    RunObjects run;
    ASSERT_TRUE(RankCalculator::Instance);
    ASSERT_NE(run.mode().aiProfiles, nullptr);
    ASSERT_EQ(run.mode().aiProfiles->aiProfilesForOnlineBots.size(), 6u);
    struct Case {
        int room, streak, strength;
    };
    const std::vector<Case> cases = {{2, 3, 5}, {2, 4, 5}, {2, 0, 2}, {0, 0, 0}, {5, 9, 5}, {1, -4, 0}};
    for (const Case& c : cases) {
        run.Select(c.room);
        EXPECT_EQ(RankCalculator::Instance->GetBotIndex(c.streak), c.strength) << "room " << c.room << " streak " << c.streak;
    }
}

TEST(BotIndex, ARoomStrengthOutsideTheListGivesAnEndProfileAndSaysSo) {
    RunObjects run;
    const AIProfiles& profiles = *run.mode().aiProfiles;
    const auto& list = profiles.aiProfilesForOnlineBots;
    Engine::LogCapture log;
    EXPECT_EQ(profiles.GetAIBehaviourProfile(99), list.back());
    EXPECT_TRUE(log.Contains("GetAIBehaviourProfile: strength 99 is outside the online-bot profiles 0 to 5; 5 is used"));
    EXPECT_EQ(profiles.GetAIBehaviourProfile(-5), list.front());
    EXPECT_TRUE(log.Contains("GetAIBehaviourProfile: strength -5 is outside the online-bot profiles 0 to 5; 0 is used"));
    log.Clear();
    EXPECT_EQ(profiles.GetAIBehaviourProfile(3), list[3]);
    EXPECT_TRUE(log.Lines().empty()) << "a strength inside the list is not worth a line";
}

std::string Last(const Engine::LogCapture& log) { return log.Lines().empty() ? std::string("no line") : log.Lines().back().text; }

std::shared_ptr<BaseBehaviourProfile> Named(const std::string& name) {
    auto profile = std::make_shared<BaseBehaviourProfile>();
    profile->name = name;
    return profile;
}

// Two difficulties of the online-looking kind behind a plain kind that must be passed over: the
// first with profiles a0 and a1, the second with b0, b1, b2 and b3.
AIProfiles RankShareTable() {
    AIProfiles table;
    AIBehavioursProfilesInfo plain;
    plain.gameModeOfProfiles = 0;
    plain.aIBehaviourDifficultyProfiles = {{BehaviourProfileMode::EASY, {Named("plain")}}};
    AIBehavioursProfilesInfo online;
    online.gameModeOfProfiles = 1;
    online.aIBehaviourDifficultyProfiles = {{BehaviourProfileMode::EASY, {Named("a0"), Named("a1")}},
                                            {BehaviourProfileMode::HARD, {Named("b0"), Named("b1"), Named("b2"), Named("b3")}}};
    table.aIBehavioursProfilesInfos = {plain, online};
    return table;
}

TEST(RankShare, TheShareChoosesTheDifficultyThenItsPlaceInTheBandChoosesTheProfileHalvesToEven) {
    Testing::TestApp app;
    const AIProfiles table = RankShareTable();
    struct Case {
        float rank;
        int index;
        const char* ceilLine;
        const char* pickLine;
        const char* profile;
    };
    const std::vector<Case> cases = {
        // 2 × 0.25 = 0.5, ceil 1 − 1 = 0; share 0.25 / 0.5 = 0.5 of 1 step rounds to 0.
        {0.25f, 0, "  Ceil - 1 : 0", "Lower Lim : 0   Upper Lim : 0.5   Final Rank Index : 0.5 Final Index : 0", "a0"},
        // 2 × 0.75 = 1.5 gives index 1; share 0.5 of 3 steps is 1.5, which rounds to 2.
        {0.75f, 1, "  Ceil - 1 : 1", "Lower Lim : 0.5   Upper Lim : 1   Final Rank Index : 0.5 Final Index : 2", "b2"},
        // 0 gives −1 before the limit, then index 0 and share 0.
        {0.0f, 0, "  Ceil - 1 : -1", "Lower Lim : 0   Upper Lim : 0.5   Final Rank Index : 0 Final Index : 0", "a0"},
        {1.0f, 1, "  Ceil - 1 : 1", "Lower Lim : 0.5   Upper Lim : 1   Final Rank Index : 1 Final Index : 3", "b3"},
        // Past the end: the index and the share are both kept within their ranges.
        {1.6f, 1, "  Ceil - 1 : 3", "Lower Lim : 0.5   Upper Lim : 1   Final Rank Index : 1 Final Index : 3", "b3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Engine::LogCapture log;
        EXPECT_EQ(AIProfiles::GetIndex(table.aIBehavioursProfilesInfos[1], c.rank), c.index);
        EXPECT_TRUE(log.Contains(c.ceilLine)) << Last(log);
        log.Clear();
        const auto profile = table.GetAIBehaviourProfile(c.rank);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->name, c.profile);
        EXPECT_TRUE(log.Contains(c.pickLine)) << Last(log);
    }
}

}  // namespace
