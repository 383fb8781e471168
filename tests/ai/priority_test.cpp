#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/search/AimBot.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "core/CricketCoinType.h"
#include "flow/GameManager.h"
#include "engine/math/AnimationCurve.h"
#include "rules/BaseVeriviGame.h"
#include "tests/ai/support/BotSearchBoard.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::BotSearchBoard;
using Engine::AnimationCurve;
using Engine::Vector3;

constexpr int kTopRight = 1;
const Vector3 kTopRightPocket{4.45f, 4.45f, 0};

AnimationCurve Constant(float value) { return AnimationCurve({{0.0f, value, 0.0f, 0.0f}}); }
// 1 − x on 0..1.
AnimationCurve Falling() { return AnimationCurve({{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}}); }

std::shared_ptr<IntermediateHit> Hit(Vector3 point, Vector3 outDir = {}) {
    auto hit = std::make_shared<IntermediateHit>();
    hit->point = point;
    hit->outDir = outDir;
    return hit;
}

// A board with one puck of `type` at `at`, the bot's scan angle 30° and the given curve.
struct Scoring : ::testing::Test {
    std::unique_ptr<BotSearchBoard> b = std::make_unique<BotSearchBoard>();
    AimBot& bot() { return b->aimBot(); }

    // The puck is moved without a frame passing, so a pocket never takes one put at its centre.
    AIShot Shot(AIShotType type, CoinType coin, Vector3 at, std::vector<std::shared_ptr<IntermediateHit>> hits,
                Vector3 strikerPos) {
        b->Place({{coin, 0, 0}});
        b->board().coins[0]->transform()->setPosition(at);
        AIShot shot;
        shot.type = type;
        shot.coin = b->board().coins[0];
        shot.hole = b->board().holes[kTopRight];
        shot.intermediateHits = std::move(hits);
        shot.strikerPos = strikerPos;
        return shot;
    }
    int Score(AIShot shot) {
        bot().CalculatePriority(shot);
        return shot.priority;
    }
};

// Worked by hand: target (0, 0), top-right pocket, contact (−0.44548, −0.44548) leaving 15° off the
// pocketing line, striker at (−2, −3.4). Path 6.92325 + 3.33848 = 10.26177 of 20.139814: 16.19;
// cut 15° of 30° through 1 − x: 16.5; pocket 6.29325 of 14.241: 18.42.
TEST_F(Scoring, ADirectShotAddsItsThreeTermsRoundedDown) {
    bot().shotSelectionAngleCurve = Falling();
    bot().hitAngle = 30;
    const Vector3 away = Vector3{-1, -1, 0}.normalized();
    const Vector3 cut = AimBot::TurnAboutZ(away, 15.0f);
    auto shot = [&](CoinType coin) {
        return Shot(AIShotType::DIRECT_POCKET, coin, {0, 0, 0}, {Hit(away * 0.63f, cut)}, {-2, -3.4f, 0});
    };
    EXPECT_NEAR(bot().GetShotLengthForPriorityCalculcation(shot(CoinType::B)), 10.26177f, 1e-4f);
    EXPECT_NEAR(bot().GetShotAngleForPriorityCalculcation(shot(CoinType::B)), 15.0f, 1e-3f);
    EXPECT_EQ(Score(shot(CoinType::B)), 300 + 16 + 16 + 18);
    EXPECT_EQ(Score(shot(CoinType::KING)), 300 + 16 + 16 + 18 + 50);

    // The curve's value counts up to 1 and never below 0.
    bot().shotSelectionAngleCurve = Constant(2.0f);
    EXPECT_EQ(Score(shot(CoinType::B)), 300 + 16 + 33 + 18);
    bot().shotSelectionAngleCurve = Constant(-1.0f);
    EXPECT_EQ(Score(shot(CoinType::B)), 300 + 16 + 0 + 18);
    // A scan angle of 0 reads the curve at 0 whatever the cut.
    bot().shotSelectionAngleCurve = Falling();
    bot().hitAngle = 0;
    EXPECT_EQ(Score(shot(CoinType::B)), 300 + 16 + 33 + 18);
}

struct RangeCase {
    const char* name;
    AIShotType type;
    int base;
};

class KindRanges : public Scoring, public ::testing::WithParamInterface<RangeCase> {};

// Everything at the pocket (no length, no distance) with a curve of 1 gives the top of a kind's
// range; a far target and striker with a curve of 0 its base.
TEST_P(KindRanges, EachKindScoresFromItsBaseToNinetyNineAboveAndTheQueenFiftyMore) {
    const RangeCase& c = GetParam();
    const auto at = [&](Vector3 p, CoinType coin) {
        auto hit = Hit(p, {0, -1, 0});
        hit->middleHitPos = p;
        hit->middleHitPosNormal = {0, 1, 0};
        std::vector<std::shared_ptr<IntermediateHit>> hits;
        if (c.type != AIShotType::JUST_HIT_MY_COIN) hits = {hit, Hit(p)};
        if (c.type == AIShotType::DIRECT_POCKET || c.type == AIShotType::THIRD_POCKET) hits.resize(1);
        return Shot(c.type, coin, p, hits, p);
    };
    bot().shotSelectionAngleCurve = Constant(1.0f);
    EXPECT_EQ(Score(at(kTopRightPocket, CoinType::B)), c.base + 99);
    EXPECT_EQ(Score(at(kTopRightPocket, CoinType::KING)), c.base + 99 + 50);
    bot().shotSelectionAngleCurve = Constant(0.0f);
    EXPECT_EQ(Score(at({-40, -40, 0}, CoinType::B)), c.base);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindRanges,
    ::testing::Values(RangeCase{"Direct", AIShotType::DIRECT_POCKET, 300},
                      RangeCase{"Follow", AIShotType::FOLLOW_POCKET, 200},
                      RangeCase{"Third", AIShotType::THIRD_POCKET, 175},
                      RangeCase{"Rebound", AIShotType::REBOUNCE_POCKET, 150},
                      RangeCase{"JustHit", AIShotType::JUST_HIT_MY_COIN, 0},
                      RangeCase{"JustHitWithRebound", AIShotType::JUST_HIT_MY_COIN_WITH_REBOUNCE, 0}),
    [](const ::testing::TestParamInfo<RangeCase>& c) { return std::string(c.param.name); });

struct NormaliserCase {
    const char* name;
    AIShotType type;
    int entries;
    int expected;  // the target at the pocket (33 for distance) and a curve of 0
};

class Normalisers : public Scoring, public ::testing::WithParamInterface<NormaliserCase> {};

// Every path is 21.3615 long, 1.5 legs of 14.241: a follow or rebound path of two entries against
// three legs gives 16.5, one of three entries against four 20.6; the direct and touch paths count
// against 20.139814 (the touch's 10.0699 is half of it).
TEST_P(Normalisers, PathsCountAgainstTheirKindsNormaliser) {
    const NormaliserCase& c = GetParam();
    bot().shotSelectionAngleCurve = Constant(0.0f);
    const Vector3 h = kTopRightPocket;
    std::vector<std::shared_ptr<IntermediateHit>> hits;
    Vector3 striker;
    if (c.type == AIShotType::JUST_HIT_MY_COIN) {
        striker = h + Vector3{0, -10.0699f, 0};
    } else if (c.entries == 1) {
        hits = {Hit(h + Vector3{0, -10, 0})};
        striker = h + Vector3{0, -21.3615f, 0};
    } else if (c.entries == 2) {
        hits = {Hit(h + Vector3{0, -10, 0}), Hit(h + Vector3{-5, -10, 0})};
        striker = h + Vector3{-5, -3.6385f, 0};
    } else {
        hits = {Hit(h + Vector3{0, -10, 0}), Hit(h + Vector3{-5, -10, 0}), Hit(h + Vector3{-5, -7, 0})};
        striker = h + Vector3{-5, -3.6385f, 0};
    }
    EXPECT_EQ(Score(Shot(c.type, CoinType::B, h, hits, striker)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Normalisers,
                         ::testing::Values(NormaliserCase{"FollowOfTwo", AIShotType::FOLLOW_POCKET, 2, 200 + 16 + 33},
                                           NormaliserCase{"ReboundOfTwo", AIShotType::REBOUNCE_POCKET, 2, 150 + 16 + 33},
                                           NormaliserCase{"ReboundOfThree", AIShotType::REBOUNCE_POCKET, 3, 150 + 20 + 33},
                                           NormaliserCase{"DirectBeyondItsLength", AIShotType::DIRECT_POCKET, 1, 300 + 0 + 33},
                                           NormaliserCase{"JustHit", AIShotType::JUST_HIT_MY_COIN, 0, 0 + 16 + 33}),
                         [](const ::testing::TestParamInfo<NormaliserCase>& c) { return std::string(c.param.name); });

// The wall point (0, −4.77) on the bottom wall and the top-right pocket; the target (−2.225, −0.16)
// mirrors the pocket's way about the normal, (−3, −0.16) misses it by 7.3°. Worked by hand: the
// mirror takes the curve at 1 (0 through 1 − x), the miss at 0 (33); the lengths 19.1214 and
// 19.8212 give 1.67 and 0.52, the pocket distances 8.1124 and 8.8018 give 14.20 and 12.70.
TEST_F(Scoring, AThirdPocketShotOffItsMirrorTakesTheCurveAtZero) {
    bot().shotSelectionAngleCurve = Falling();
    const auto third = [&](float x) {
        auto hit = Hit({0, 0, 0});
        hit->middleHitPos = {0, -4.77f, 0};
        hit->middleHitPosNormal = {0, 1, 0};
        return Shot(AIShotType::THIRD_POCKET, CoinType::B, {x, -0.16f, 0}, {hit}, {-1, 3.4f, 0});
    };
    EXPECT_NEAR(bot().GetShotReflectAngleForPriorityCalculcationForThirdShots(third(-2.225f)), 1.0f, 1e-3f);
    EXPECT_LT(bot().GetShotReflectAngleForPriorityCalculcationForThirdShots(third(-3.0f)), -6.0f);
    EXPECT_EQ(Score(third(-2.225f)), 175 + 1 + 0 + 14);
    EXPECT_EQ(Score(third(-3.0f)), 175 + 0 + 33 + 12);
}

struct OrderCase {
    const char* name;
    VeriviGame variant;
    std::vector<int> order;  // of the candidates a, b, c, d as found
};

class PointsOrder : public ::testing::TestWithParam<OrderCase> {};

// Four candidates of no kind keep their priorities: a 100, b 120, c 100, d 100, found in that
// order. a: a black Two worth 1 point, aimed at a pocket of ×1; c: a white One worth 1 point, at a
// pocket of ×3; d: a white Four worth 3 points that last dropped into a ×2 pocket, at a pocket of
// ×1; b: a black puck worth nothing.
TEST_P(PointsOrder, PriorityDecidesThenThePointsKeyThenTheOrderFound) {
    const OrderCase& c = GetParam();
    BotSearchBoard b(c.variant);
    b.Place({{CoinType::B, -2, 0}, {CoinType::A, 2, 0}, {CoinType::A, 0, 2}, {CoinType::B, 0, -2}});
    Verivi& board = b.board();
    Coin& a = *board.coins[0];
    Coin& cc = *board.coins[1];
    Coin& d = *board.coins[2];
    Coin& other = *board.coins[3];
    a.points = 1;
    a.cricketType = CricketCoinType::Two;
    a.multiplier = 1;
    cc.points = 1;
    cc.cricketType = CricketCoinType::One;
    cc.multiplier = 1;
    d.points = 3;
    d.cricketType = CricketCoinType::Four;
    d.multiplier = 2;
    board.holes[0]->SetMultiplier(1);
    board.holes[1]->SetMultiplier(3);
    AimBot& bot = b.aimBot();
    bot.aiShots.clear();
    const auto add = [&](Coin& coin, int hole, int priority) {
        AIShot shot;
        shot.coin = &coin;
        shot.hole = board.holes[static_cast<std::size_t>(hole)];
        shot.priority = priority;
        shot.strikerPos = {static_cast<float>(bot.aiShots.size()), 0, 0};  // tells them apart
        bot.aiShots.push_back(shot);
    };
    add(a, 0, 100);
    add(other, 0, 120);
    add(cc, 1, 100);
    add(d, 0, 100);
    bot.SortShotsBasedOnPriority();
    std::vector<int> order;
    for (const AIShot& shot : bot.aiShots) order.push_back(static_cast<int>(shot.strikerPos.x));
    EXPECT_EQ(order, c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, PointsOrder,
    ::testing::Values(
        // No points step: equal priorities stay as found.
        OrderCase{"BlackAndWhite", VeriviGame::BLACK_AND_WHITE, {1, 0, 2, 3}},
        // points × multiplier: a 1, c 3, d 3; c and d tie and stay as found.
        OrderCase{"CricketStyle", VeriviGame::CRICKET_STYLE, {1, 2, 3, 0}},
        // a black 10, c and d white 20.
        OrderCase{"FreeStyle", VeriviGame::FREE_STYLE, {1, 2, 3, 0}},
        // runs (multiplier × face) × pocket: a 2, c 1 × 3, d 8.
        OrderCase{"Cricket", VeriviGame::CRICKET, {1, 3, 2, 0}}),
    [](const ::testing::TestParamInfo<OrderCase>& c) { return std::string(c.param.name); });

}  // namespace
