#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ai/search/AimBot.h"
#include "board/table/Coin.h"
#include "board/table/Verivi.h"
#include "board/table/VeriviHole.h"
#include "engine/object/GameObject.h"
#include "engine/query2d/Collider2D.h"
#include "board/table/ShotSearchColliders.h"
#include "tests/ai/support/BotSearchBoard.h"

namespace {

using namespace Kovra::Verivi;
using AiTesting::BotSearchBoard;
using Engine::Vector3;

constexpr float kNear = 1e-3f;  // hand-worked figures carry four decimals

// Pocket indices of the board: 0 top left (−4.45, 4.45), 1 top right, 2 bottom left, 3 bottom right.
constexpr int kTopLeft = 0;
constexpr int kTopRight = 1;
constexpr int kBottomLeft = 2;

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& c) {
    return c.param.name;
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = kNear) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// --- Plane helpers ------------------------------------------------------------------------------

struct CrossingCase {
    const char* name;
    Vector3 a1, a2, b1, b2;
    bool crosses;
    Vector3 point;  // checked when the lines are not parallel
    bool parallel;
};

class Crossings : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(Crossings, SegmentsCrossOnlyInsideBothAndNeverWhenParallel) {
    const CrossingCase& c = GetParam();
    bool crosses = true;
    Vector3 at;
    AimBot::FindIntersection(c.a1, c.a2, c.b1, c.b2, crosses, at);
    EXPECT_EQ(crosses, c.crosses);
    if (c.parallel) {
        EXPECT_TRUE(std::isnan(at.x));
        EXPECT_TRUE(std::isnan(at.y));
    } else {
        ExpectNear(at, c.point, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FindIntersection, Crossings,
    ::testing::Values(
        CrossingCase{"Crossing", {0, 0}, {4, 4}, {-1, 3}, {5, 0}, true, {1.66667f, 1.66667f}, false},
        CrossingCase{"LinesMeetBeyondTheFirst", {0, 0}, {1, 1}, {-1, 3}, {5, 0}, false, {1.66667f, 1.66667f}, false},
        CrossingCase{"LinesMeetBeyondTheSecond", {0, 0}, {4, 4}, {3, 0}, {5, 0}, false, {0, 0}, false},
        CrossingCase{"TouchAtAnEnd", {0, -1}, {0, 1}, {0, 1}, {2, 1}, true, {0, 1}, false},
        CrossingCase{"Parallel", {0, 0}, {4, 0}, {0, 1}, {4, 1}, false, {}, true},
        // Collinear gives 0 / 0: a NaN that fails every comparison.
        CrossingCase{"CollinearOverlapping", {0, 0}, {4, 0}, {2, 0}, {6, 0}, false, {}, true},
        CrossingCase{"ZeroLengthLeg", {1, 1}, {1, 1}, {-2, 0}, {2, 0}, false, {}, true}),
    CaseName<CrossingCase>);

TEST(PlaneHelpers, SignedAngleIsPositiveCounterClockwiseAboutZ) {
    EXPECT_NEAR(AimBot::SignedAngle({1, 0}, {0, 1}, Vector3::forward()), 90.0f, 1e-4f);
    EXPECT_NEAR(AimBot::SignedAngle({1, 0}, {0, -1}, Vector3::forward()), -90.0f, 1e-4f);
    EXPECT_NEAR(AimBot::SignedAngle({1, 1}, {-1, 1}, Vector3::forward()), 90.0f, 1e-4f);
    // Parallel vectors have no turning side and count as positive.
    EXPECT_NEAR(AimBot::SignedAngle({2, 0}, {-3, 0}, Vector3::forward()), 180.0f, 1e-4f);
    EXPECT_EQ(AimBot::SignedAngle({0, 0}, {1, 0}, Vector3::forward()), 0.0f);
}

TEST(PlaneHelpers, LinePointsAtAGivenHeightOrAbscissa) {
    // The line through (1, 1) and (3, 5): y = 2x − 1.
    EXPECT_FLOAT_EQ(AimBot::GetXOfLine({1, 1}, {3, 5}, 4.0f), 2.5f);
    EXPECT_FLOAT_EQ(AimBot::GetYOfLine({1, 1}, {3, 5}, 4.0f), 7.0f);
    EXPECT_FLOAT_EQ(AimBot::GetYOfLine({3, 5}, {1, 1}, 0.0f), -1.0f);
    // A horizontal line has no x at another height.
    EXPECT_FALSE(std::isfinite(AimBot::GetXOfLine({0, 2}, {4, 2}, 3.0f)));
}

struct FanCase {
    const char* name;
    Vector3 base;
    AimBot::FanSense sense;
    float degrees;
    Vector3 turned;
};

class Fans : public ::testing::TestWithParam<FanCase> {};

TEST_P(Fans, APositiveTurnFollowsTheSenseOfItsFan) {
    const FanCase& c = GetParam();
    IntermediateHit record;
    record.outDir = c.base;
    ExpectNear(AimBot::GetPartitionHelper(record, c.sense).Turned(c.degrees), c.turned, 1e-5f);
}

constexpr float kCos30 = 0.8660254f;

INSTANTIATE_TEST_SUITE_P(
    GetPartitionHelper, Fans,
    ::testing::Values(
        // By the x sign: clockwise for x ≥ 0, counter-clockwise for x < 0, so the first of a pair
        // always starts towards −y.
        FanCase{"RightTurnsClockwise", {1, 0}, AimBot::FanSense::BY_X_SIGN, 30, {kCos30, -0.5f}},
        FanCase{"RightBackTurnsCounterClockwise", {1, 0}, AimBot::FanSense::BY_X_SIGN, -30, {kCos30, 0.5f}},
        FanCase{"LeftTurnsCounterClockwise", {-1, 0}, AimBot::FanSense::BY_X_SIGN, 30, {-kCos30, -0.5f}},
        FanCase{"UpCountsAsPositiveX", {0, 1}, AimBot::FanSense::BY_X_SIGN, 30, {0.5f, kCos30}},
        FanCase{"DownCountsAsPositiveX", {0, -1}, AimBot::FanSense::BY_X_SIGN, 30, {-0.5f, -kCos30}},
        // The touch batches turn towards +x whichever way along y they start.
        FanCase{"TouchUpTowardsPlusX", {0, 1}, AimBot::FanSense::TOWARDS_POSITIVE_X, 30, {0.5f, kCos30}},
        FanCase{"TouchDownTowardsPlusX", {0, -1}, AimBot::FanSense::TOWARDS_POSITIVE_X, 30, {0.5f, -kCos30}},
        FanCase{"TouchDownBackTowardsMinusX", {0, -1}, AimBot::FanSense::TOWARDS_POSITIVE_X, -30, {-0.5f, -kCos30}}),
    CaseName<FanCase>);

// --- Queries on small boards --------------------------------------------------------------------

// A board seen from the front seat, whose baseline runs from (−2.6, −3.4) to (2.6, −3.4).
struct SmallBoard : ::testing::Test {
    BotSearchBoard b{VeriviGame::BLACK_AND_WHITE, PlayerSideType::FRONT};
    AimBot& bot() { return b.aimBot(); }
    Coin& CoinAt(std::size_t i) { return *b.board().coins[i]; }
    VeriviHole& Hole(int i) { return *b.board().holes[static_cast<std::size_t>(i)]; }
    // Validates the candidate built from `record` for the first puck and `hole`; the accepted
    // shot, or none.
    const AIShot* Validate(const std::shared_ptr<IntermediateHit>& record, int hole, bool rebound) {
        bot().aiShots.clear();
        AIShot shot;
        shot.coin = &CoinAt(0);
        shot.hole = &Hole(hole);
        shot.intermediateHits = {record};
        if (rebound) bot().ValidateAIShot_PocketedByStrikerForRebounce(shot);
        else bot().ValidateAIShot_PocketedByStriker(shot);
        return bot().aiShots.empty() ? nullptr : &bot().aiShots.front();
    }
};

TEST_F(SmallBoard, ACastWhoseOnlyHitIsThePuckItselfIsClear) {
    b.Place({{CoinType::B, 0, 0}, {CoinType::A, 0, 2}});
    Coin& own = CoinAt(0);
    // From its own centre the cast starts inside the puck, which it reports.
    EXPECT_FALSE(bot().IsAnyCoinInBetween(own, {3, 0, 0}));
    EXPECT_TRUE(bot().IsAnyCoinInBetween(own, {0, 4, 0}));
    EXPECT_TRUE(bot().CircleCastCoin(nullptr, {0, 0, 0}, 0.3f, {1, 0, 0}, 3.0f));
    EXPECT_FALSE(bot().CircleCastCoin(&own, {0, 0, 0}, 0.3f, {1, 0, 0}, 3.0f));
    EXPECT_TRUE(bot().CircleCastCoin(&own, {0, 0, 0}, 0.3f, {0, 1, 0}, 3.0f));
    EXPECT_FALSE(bot().OverLapCircleAll(&own, {0, 0.3f, 0}, 0.3f, bot().maskCoin));
    EXPECT_TRUE(bot().OverLapCircleAll(nullptr, {0, 0.3f, 0}, 0.3f, bot().maskCoin));
    EXPECT_TRUE(bot().OverLapCircleAll(&own, {0, 1.0f, 0}, 0.8f, bot().maskCoin));
    // A striker's touch 0.63 from a puck does not report it at the striker's test radius.
    EXPECT_FALSE(bot().CircleCastCoin(nullptr, {0.63f, 0, 0}, 0.35f * 1.01f, {1, 0, 0}, 3.0f));
}

TEST_F(SmallBoard, ALegAcrossAPocketFindsNoWall) {
    b.Place({});
    Engine::RaycastHit2D wall;
    // From the centre straight at the top-right pocket.
    const Vector3 towardsPocket = Vector3{1, 1, 0}.normalized();
    EXPECT_FALSE(bot().MakeCircleCastForWall({0, 0, 0}, 0.35f, towardsPocket, 14.241f, wall));
    Hole(kTopRight).GetComponent<Engine::CircleCollider2D>()->setEnabled(false);
    EXPECT_TRUE(bot().MakeCircleCastForWall({0, 0, 0}, 0.35f, towardsPocket, 14.241f, wall));
}

// A leg that starts 0.35 from the wall it just left overlaps that wall; the wall search passes
// over it and finds the one ahead, while the nearest cast reports the start overlap.
TEST_F(SmallBoard, TheWallBesideABouncePointIsPassedOver) {
    b.Place({});
    const Vector3 from{1.0f, 4.7f, 0};
    const Vector3 down{0, -1, 0};
    Engine::RaycastHit2D wall;
    ASSERT_TRUE(bot().MakeCircleCastForWall(from, 0.35f * 1.01f, down, 14.241f, wall));
    EXPECT_EQ(wall.collider->gameObject()->name(), "ShotSearchWallBottom");
    EXPECT_NEAR(wall.point.y, -5.05f, 1e-4f);
    const auto nearest = Engine::Physics2D::CircleCast(from.xy(), 0.35f * 1.01f, down.xy(), 14.241f, bot().maskBorder);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest.collider->gameObject()->name(), "ShotSearchWallTop");
    EXPECT_EQ(nearest.distance, 0.0f);
}

// One leg meets a wall across the board at y = 2 and then the top wall. Worked by hand: the target
// (−3.9, −1.5) and the bottom-left pocket give the contact (−3.78453, −0.88067) and the way
// (0.18328, 0.98306); off y = 2 the path bounces at (−3.31336, 1.65) and crosses the baseline at
// x −2.37184; off the top at (−2.74472, 4.70) and crosses at x −1.23455.
TEST_F(SmallBoard, TheReboundKindsTakeTheFartherOfTwoWallsAheadAndTheDirectKindTheNearer) {
    b.Place({{CoinType::B, -3.9f, -1.5f}});
    Engine::GameObject* across = Engine::GameObject::Create("AcrossTheBoard", b.board().transform());
    across->setLayer(Prefabs::kSearchBorderLayer);
    auto* edge = across->AddComponent<Engine::EdgeCollider2D>();
    edge->offset = {0, 2};
    edge->points = {{-4.5f, 0}, {4.5f, 0}};
    const auto contact = bot().CalculateLastHit_PocketedByRebounce(CoinAt(0), Hole(kBottomLeft));
    ASSERT_TRUE(contact);
    ExpectNear(contact->point, {-3.78453f, -0.88067f, 0});

    const AIShot* direct = Validate(contact, kBottomLeft, false);
    ASSERT_NE(direct, nullptr);
    ASSERT_EQ(direct->intermediateHits.size(), 2u);
    EXPECT_EQ(direct->type, AIShotType::REBOUNCE_POCKET);
    ExpectNear(direct->intermediateHits[1]->point, {-3.31336f, 1.65f, 0});
    ExpectNear(direct->strikerPos, {-2.37184f, -3.4f, 0});

    const AIShot* rebound = Validate(contact, kBottomLeft, true);
    ASSERT_NE(rebound, nullptr);
    ASSERT_EQ(rebound->intermediateHits.size(), 2u);
    EXPECT_EQ(rebound->type, AIShotType::REBOUNCE_POCKET);
    ExpectNear(rebound->intermediateHits[1]->point, {-2.74472f, 4.70f, 0});
    ExpectNear(rebound->strikerPos, {-1.23455f, -3.4f, 0});
    ExpectNear(rebound->strikerDir, {-0.18328f, 0.98306f, 0});
}

// The target (−3.6, −4.6) sits so near the bottom wall that the striker's touch for the
// bottom-left pocket, (−2.97958, −4.70948), overlaps it: no direct contact. The rebound kind only
// needs the point inside the board; its fan turned by −30° (to 19.99° above +x) reaches the
// baseline at x 0.6198 without a bounce, which it gives as a direct shot.
TEST_F(SmallBoard, ABlockedDirectContactStillYieldsReboundCandidates) {
    b.Place({{CoinType::B, -3.6f, -4.6f}});
    EXPECT_FALSE(bot().CalculateLastHit_PocketedByStriker(CoinAt(0), Hole(kBottomLeft)));
    const auto contact = bot().CalculateLastHit_PocketedByRebounce(CoinAt(0), Hole(kBottomLeft));
    ASSERT_TRUE(contact);
    ExpectNear(contact->point, {-2.97958f, -4.70948f, 0});
    bot().aiShots.clear();
    bot().StartCoroutine(bot().ConstructAIShots_PocketedByStrikerWithRebounce(&CoinAt(0), &Hole(kBottomLeft), contact));
    // Only the widest turn away from the wall gets clear of it.
    ASSERT_EQ(bot().aiShots.size(), 1u);
    const AIShot& found = bot().aiShots.front();
    EXPECT_EQ(found.type, AIShotType::DIRECT_POCKET);
    ExpectNear(found.strikerPos, {0.6198f, -3.4f, 0});
    ExpectNear(found.strikerDir, {-0.93974f, -0.34189f, 0});
    EXPECT_EQ(bot().stats().Built(AimBotBatch::REBOUNCE), 9);
}

struct BounceCase {
    const char* name;
    float x, y;  // the target
    int hole;
    Vector3 bounce;
    Vector3 striker;
};

class OneBounce : public SmallBoard, public ::testing::WithParamInterface<BounceCase> {};

// Each case worked by hand: the touch 0.63 behind the target, the cast of radius 0.3535 to the
// wall, the bounce 0.35 off it, the mirrored leg down to the baseline. The bounce's replay starts
// inside the wall it left, which the engine reports at the cast's origin.
TEST_P(OneBounce, AOneBounceReboundOffEachWallIsFound) {
    const BounceCase& c = GetParam();
    b.Place({{CoinType::B, c.x, c.y}});
    const auto contact = bot().CalculateLastHit_PocketedByRebounce(CoinAt(0), Hole(c.hole));
    ASSERT_TRUE(contact);
    const AIShot* shot = Validate(contact, c.hole, true);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->type, AIShotType::REBOUNCE_POCKET);
    ASSERT_EQ(shot->intermediateHits.size(), 2u);
    ExpectNear(shot->intermediateHits[1]->point, c.bounce);
    ExpectNear(shot->strikerPos, c.striker);
    // Fewer entries allowed than the bounce needs: rejected before the next leg is traced.
    bot().collisionCount = 1;
    EXPECT_EQ(Validate(contact, c.hole, true), nullptr);
    bot().collisionCount = 2;
    EXPECT_NE(Validate(contact, c.hole, true), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, OneBounce,
    ::testing::Values(BounceCase{"Top", -4, -3, kBottomLeft, {-1.61143f, 4.7f, 0}, {0.90236f, -3.4f, 0}},
                      BounceCase{"Left", -4, -1, kTopRight, {-4.7f, -1.44922f, 0}, {-1.67540f, -3.4f, 0}},
                      BounceCase{"Bottom", -4, 2, kTopLeft, {-2.77003f, -4.7f, 0}, {-2.53126f, -3.4f, 0}},
                      BounceCase{"Right", -3, 3.5f, kTopLeft, {4.7f, -1.54253f, 0}, {1.86492f, -3.4f, 0}}),
    CaseName<BounceCase>);

// --- Third-pocket wall points -------------------------------------------------------------------

struct WallPointCase {
    const char* name;
    float x, y;  // the target
    int hole;
    std::vector<Vector3> wallPoints;  // accepted, in wall order (top, left, bottom, right)
};

class ThirdPocketWalls : public SmallBoard, public ::testing::WithParamInterface<WallPointCase> {};

// The wall points were worked in double precision from the refinement as written: turn the
// target's way by 0.7 of the angle still missing, move the point along the wall, accept at 0.9°.
TEST_P(ThirdPocketWalls, EachWallIsAcceptedWithinTwoPassesOrGivenUp) {
    const WallPointCase& c = GetParam();
    b.Place({{CoinType::B, c.x, c.y}});
    const auto records = bot().CalculateLastHit_PocketedByThirdShot(CoinAt(0), Hole(c.hole));
    ASSERT_EQ(records.size(), c.wallPoints.size());
    const Vector3 target{c.x, c.y, 0};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(records[i]->middleHitPos, c.wallPoints[i]);
        const Vector3 w = (records[i]->middleHitPos - target).normalized();
        ExpectNear(records[i]->point, target - w * 0.63f);
        ExpectNear(records[i]->outDir, -w);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refinement, ThirdPocketWalls,
    ::testing::Values(
        // First pass at 2.02°, second at 0.11°: the right wall; the bottom wall still misses by
        // 1.04° after two passes; the top and left walls lie beyond the pocket's side.
        WallPointCase{"SecondPassAndOneGivenUp", 0, -3.5f, kTopLeft, {{4.77f, -0.78125f, 0}}},
        // Both walls away from the pocket take two passes (0.98° then 0.06°).
        WallPointCase{"TwoWallsInTwoPasses", 0, 0, kTopRight, {{-4.77f, 1.52083f, 0}, {1.52083f, -4.77f, 0}}},
        // The first guess already within 0.9° (0.03°).
        WallPointCase{"FirstPass", 2, 2, kBottomLeft, {{0.50867f, 4.77f, 0}, {4.77f, 0.50867f, 0}}}),
    CaseName<WallPointCase>);

TEST_F(SmallBoard, APuckOnTheTargetsWayToTheWallGivesUpThatWall) {
    // The target's way from (0, 0) to the left wall point (−4.77, 1.52) passes (−2.4, 0.77).
    b.Place({{CoinType::B, 0, 0}, {CoinType::A, -2.4f, 0.77f}});
    const auto records = bot().CalculateLastHit_PocketedByThirdShot(CoinAt(0), Hole(kTopRight));
    ASSERT_EQ(records.size(), 1u);
    ExpectNear(records[0]->middleHitPos, {1.52083f, -4.77f, 0});
}

}  // namespace
