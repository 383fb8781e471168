#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>

#include "ai/search/AimBot.h"
#include "board/player/BasePlayer.h"
#include "engine/object/Object.h"
#include "engine/time/Time.h"
#include "board/match/PlayerTeam.h"
#include "tests/ai/support/SearchFixtures.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::BotSearchBoard;
using AiTesting::FixtureNamed;

int Batches(const AimBot& bot) {
    const auto& b = bot.stats().batches;
    return std::accumulate(b.begin(), b.end(), 0);
}

std::unique_ptr<BotSearchBoard> SparseMidGame() {
    const auto& fixture = FixtureNamed("sparse_mid_game");
    auto board = std::make_unique<BotSearchBoard>(fixture.variant);
    fixture.setUp(*board);
    return board;
}

double GameTime() { return Engine::TimeKeeper::Current().frameGameTime(); }

int Queries(const AimBot& bot) { return bot.stats().castAll + bot.stats().cast + bot.stats().overlap; }

// The sparse board has pairs whose line is blocked (fewer rebound batches than its 5 targets × 4
// pockets) and kinds without a contact record (few third-pocket batches). Once the delay is over
// every frame builds one batch, except the frame the rebound touches' routine closes on and the
// frame of completion: so blocked pairs and kinds without records cost no frame.
TEST(SearchTimeline, NothingBeforeTheDelayThenOneBatchPerFrame) {
    const auto board = SparseMidGame();
    BotSearchBoard& b = *board;
    AimBot& bot = b.aimBot();
    int callbacks = 0;
    const double start = GameTime();
    bot.StartCalculation([&] { ++callbacks; }, 1.0f);
    int frames = 0;
    int before = 0;
    int idleAfterFirst = 0;
    bool started = false;
    while (bot.RunningRoutineCount() > 0 && frames < 1000) {
        b.app().Step();
        ++frames;
        const int now = Batches(bot);
        if (GameTime() - start < 1.0) {
            EXPECT_EQ(now, 0) << "frame " << frames;
            EXPECT_EQ(Queries(bot), 0) << "frame " << frames;
            EXPECT_TRUE(bot.aiShots.empty()) << "frame " << frames;
        }
        EXPECT_LE(now - before, 1) << "frame " << frames;
        if (now > 0 && before == 0) {
            started = true;
            EXPECT_GE(GameTime() - start, 1.0);
        } else if (started && now == before) {
            ++idleAfterFirst;
        }
        before = now;
    }
    ASSERT_TRUE(started);
    EXPECT_EQ(bot.RunningRoutineCount(), 0u);
    EXPECT_LT(bot.stats().Batches(AimBotBatch::REBOUNCE), 5 * 4);
    EXPECT_LT(bot.stats().Batches(AimBotBatch::THIRD), bot.stats().Batches(AimBotBatch::REBOUNCE));
    // One round of rebound touches (it found some), so its closing frame and the completion.
    EXPECT_GT(bot.stats().Accepted(AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE), 0);
    EXPECT_EQ(idleAfterFirst, 2);
    EXPECT_EQ(callbacks, 1);
}

// A search started while another runs stops it: the first callback never comes, the second comes
// once, and the list is exactly what the second search finds alone.
TEST(SearchTimeline, ASecondSearchMidSearchRaisesOnlyTheNewCallbackOnceOnTheNewListAlone) {
    const auto& queen = FixtureNamed("queen_only");
    const auto board = SparseMidGame();
    BotSearchBoard& b = *board;
    AimBot& bot = b.aimBot();
    int first = 0;
    int second = 0;
    bot.StartCalculation([&] { ++first; }, 1.0f);
    b.app().Step(75);
    ASSERT_GT(bot.RunningRoutineCount(), 0u);
    ASSERT_FALSE(bot.aiShots.empty());

    // Another board, whose target list is the queen alone.
    b.botTeam().coins.clear();
    queen.setUp(b);
    bot.StartCalculation([&] { ++second; }, 1.0f);
    ASSERT_TRUE(b.app().StepUntil([&] { return bot.RunningRoutineCount() == 0; }, 1000));
    b.app().Step(120);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    const auto mixed = b.Listing();
    const AimBotStats mixedStats = bot.stats();

    const auto alone = b.Search();
    EXPECT_EQ(alone.callbacks, 1);
    EXPECT_EQ(mixed, b.Listing());
    EXPECT_EQ(mixedStats.batches, bot.stats().batches);
    EXPECT_EQ(mixedStats.accepted, bot.stats().accepted);
}

TEST(SearchTimeline, ASearchWhoseBotPlayerGoesAwayEndsWithoutItsCallback) {
    const auto board = SparseMidGame();
    BotSearchBoard& b = *board;
    AimBot& bot = b.aimBot();
    int callbacks = 0;
    bot.StartCalculation([&] { ++callbacks; }, 1.0f);
    b.app().Step(70);
    ASSERT_GT(bot.RunningRoutineCount(), 0u);
    Engine::Object::Destroy(&b.bot());
    b.app().Step(2);
    EXPECT_EQ(bot.RunningRoutineCount(), 0u);
    b.app().Step(200);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
