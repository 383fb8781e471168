#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/search/AimBot.h"
#include "board/player/BasePlayer.h"
#include "board/player/PlayerSide.h"
#include "board/player/Striker.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "flow/GameManager.h"
#include "board/match/PlayerTeam.h"
#include "tests/ai/support/BotSearchBoard.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::BotSearchBoard;
using Engine::Vector3;

constexpr int kBottomLeft = 2;

bool IsPocketing(AIShotType type) {
    return type != AIShotType::JUST_HIT_MY_COIN && type != AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE;
}

struct FanOrderCase {
    const char* name;
    int partitionCount;
    std::vector<float> turns;  // signed turn of each candidate from the contact's direction, in order
};

class FanOrder : public ::testing::TestWithParam<FanOrderCase> {};

// The target (0, 2.5) just below the back seat's baseline, aimed at the bottom-left pocket: every
// direction of a 30° fan reaches the baseline, so the batch shows its order in full. The contact's
// direction has x > 0, so +θ turns clockwise (a negative signed turn).
TEST_P(FanOrder, ABatchIsTheBaseThenEachPairPlusFirst) {
    const FanOrderCase& c = GetParam();
    BotSearchBoard b;
    b.Place({{CoinType::B, 0, 2.5f}});
    AimBot& bot = b.aimBot();
    bot.partitionCount = c.partitionCount;
    Coin& target = *b.board().coins[0];
    VeriviHole& hole = *b.board().holes[kBottomLeft];
    const auto contact = bot.CalculateLastHit_PocketedByStriker(target, hole);
    ASSERT_TRUE(contact);
    const Vector3 base = contact->outDir;
    bot.StartCoroutine(bot.ConstructAIShots_PocketedByStriker(&target, &hole, contact));
    ASSERT_EQ(bot.aiShots.size(), c.turns.size());
    for (std::size_t i = 0; i < c.turns.size(); ++i) {
        SCOPED_TRACE(i);
        const AIShot& shot = bot.aiShots[i];
        EXPECT_EQ(shot.type, AIShotType::DIRECT_POCKET);
        ASSERT_EQ(shot.intermediateHits.size(), 1u);
        EXPECT_NEAR(AimBot::SignedAngle(base, shot.intermediateHits[0]->outDir, Vector3::forward()), c.turns[i], 1e-3f);
        EXPECT_EQ(shot.intermediateHits[0]->point, contact->point);
    }
    // The base candidate holds the contact record itself.
    EXPECT_EQ(bot.aiShots[0].intermediateHits[0], contact);
    // The batch ends one frame later.
    EXPECT_EQ(bot.RunningRoutineCount(), 1u);
    b.app().Step();
    EXPECT_EQ(bot.RunningRoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    PartitionCounts, FanOrder,
    ::testing::Values(FanOrderCase{"None", 0, {0}}, FanOrderCase{"One", 1, {0}},
                      FanOrderCase{"FiveGivesHalfAndWhole", 5, {0, -15, 15, -30, 30}},
                      FanOrderCase{"Eight", 8, {0, -7.5f, 7.5f, -15, 15, -22.5f, 22.5f, -30, 30}}),
    [](const ::testing::TestParamInfo<FanOrderCase>& c) { return std::string(c.param.name); });

// --- Fall-backs ----------------------------------------------------------------------------------

// Four black pucks and a white one in the open.
void OpenBoard(BotSearchBoard& b) {
    b.Place({{CoinType::B, -2, 0}, {CoinType::B, 0, -1}, {CoinType::B, 2, 0.5f}, {CoinType::B, 1, -3},
             {CoinType::A, -1, 1.5f}});
}

// A lone black puck whose far side from the back seat the striker reaches off the bottom wall.
TEST(FallBacks, NoReboundTouchAboveTenPocketed) {
    for (const int pocketed : {10, 11}) {
        SCOPED_TRACE(pocketed);
        BotSearchBoard b;
        b.Place({{CoinType::B, -1, 0}});
        for (int i = 0; i < pocketed; ++i) b.botTeam().coins.push_back(b.board().allCoins.back().get());
        const auto run = b.Search();
        ASSERT_TRUE(run.ended);
        const int touches = b.aimBot().stats().Batches(AimBotBatch::JUST_HIT_REBOUNCE);
        int reboundTouches = 0;
        for (const AIShot& shot : b.aimBot().aiShots)
            reboundTouches += shot.type == AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE;
        if (pocketed == 10) {
            EXPECT_EQ(touches, 1);
            EXPECT_GT(reboundTouches, 0);
        } else {
            EXPECT_EQ(touches, 0);
            EXPECT_EQ(reboundTouches, 0);
        }
    }
}

TEST(FallBacks, PlainTouchesAlwaysComeBehindThePocketingShots) {
    BotSearchBoard b;
    OpenBoard(b);
    const auto run = b.Search();
    ASSERT_EQ(run.callbacks, 1);
    const auto& shots = b.aimBot().aiShots;
    std::size_t lastPocketing = 0;
    std::size_t firstTouch = shots.size();
    int plain = 0;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        if (IsPocketing(shots[i].type)) lastPocketing = i;
        else if (firstTouch == shots.size()) firstTouch = i;
        plain += shots[i].type == AIShotType::JUST_HIT_MY_COIN;
    }
    EXPECT_GT(b.aimBot().stats().Accepted(AIShotType::DIRECT_POCKET), 0);
    EXPECT_EQ(plain, 4);  // one per target, found although pocketing shots exist
    EXPECT_LT(lastPocketing, firstTouch);
    for (const AIShot& shot : shots) {
        if (IsPocketing(shot.type)) EXPECT_GE(shot.priority, 150);
        else EXPECT_LE(shot.priority, 99);
    }
}

// The back seat's baseline runs from its left end (2.6, 3.4) to its right end (−2.6, 3.4).
TEST(FallBacks, TheTouchSpotTriesEachStepLeftBeforeRightAndDropsTheTouchWhenAllTwentyOneFail) {
    BotSearchBoard b;
    AimBot& bot = b.aimBot();
    const Vector3 middle = b.bot().side->GetPosition();
    // A white puck on the middle of the baseline spoils the spots up to 0.2 of the way either side.
    b.Place({{CoinType::B, 0, 0}, {CoinType::A, 0, 3.4f}});
    Coin& target = *b.board().coins[0];
    const Vector3 spot = bot.GetNearestValidPosition(target);
    EXPECT_NEAR(spot.x, 0.78f, 1e-4f);
    EXPECT_NEAR(spot.y, 3.4f, 1e-4f);

    // A white puck touching the target on the baseline's side hides it from every spot.
    b.Place({{CoinType::B, 0, 0}, {CoinType::A, 0, 0.6f}});
    Coin& hidden = *b.board().coins[0];
    EXPECT_EQ(bot.GetNearestValidPosition(hidden), middle);
    bot.coins = {&hidden};
    bot.aiShots.clear();
    bot.StartCoroutine(bot.ConstructAIShots_JustHitMyCoinWithClearShot());
    EXPECT_TRUE(bot.aiShots.empty());

    // Without the clear-way test the touch is played from where the striker stands.
    bot.StartCoroutine(bot.ConstructAIShots_JustHitMyCoinWithoutClearShot());
    ASSERT_EQ(bot.aiShots.size(), 1u);
    EXPECT_EQ(bot.aiShots[0].strikerPos, b.bot().striker->transform()->position());
    EXPECT_EQ(bot.aiShots[0].hole.get(), bot.GetNearestHole(hidden));
    b.app().Step();
}

TEST(FallBacks, AnEmptyResultRaisesNoCallback) {
    BotSearchBoard b;
    // Only white pucks: the black side has no target.
    b.Place({{CoinType::A, 0, 0}, {CoinType::A, 1, 1}});
    const auto run = b.Search();
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.callbacks, 0);
    EXPECT_TRUE(b.aimBot().aiShots.empty());
}

TEST(FallBacks, NoSearchWithoutARuleVariant) {
    BotSearchBoard b;
    b.Place({{CoinType::B, 0, 0}});
    b.manager().currentVeriviGame = nullptr;
    const auto run = b.Search();
    EXPECT_EQ(run.frames, 0);
    EXPECT_EQ(run.callbacks, 0);
    EXPECT_TRUE(b.aimBot().coins.empty());
}

}  // namespace
