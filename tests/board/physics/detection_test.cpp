/*
 * Checks how discs find what they run into and what is recorded about it. The tests start from the
 * line and circle geometry, go on to the cast that pairs two discs and the list of those still
 * touching, then to the sorting of several contacts and the push back from walls. Most set energy,
 * force, velocity and displacement by hand and call one detection method, because a full step
 * would also move the bodies. The last one plays whole shots and compares where the striker ends.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "board/physics/PhysicsMath.h"
#include "tests/board/physics/support/TraceScenarios.h"

namespace {

using namespace physics_test;
using Engine::Vector3;

// The return value says how many outputs hold a point; the others are filled with NaN. Callers
// have to go by the count or test with isnan, since NaN is not equal even to itself.
TEST(LineCircleTest, IntersectionCases) {
    TraceBoard t;
    ph::Collider& c = t.AddCoin(0, 0.0f, 0.0f).collider;
    Vector3 first;
    Vector3 second;
    // Through the centre: the point met first from p1 is the second output.
    EXPECT_EQ(c.FindLineCircleIntersections(0.0f, 0.0f, 1.0f, Vector3{-3.0f, 0.0f, 0.0f}, Vector3{-2.0f, 0.0f, 0.0f}, first, second), 2);
    // The path ends at x = -2, short of the circle's edge at x = -1, and still gives both points.
    // The line is treated as endless, so whether a point lies on the travelled part must be
    // decided elsewhere.
    EXPECT_EQ(first, (Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(second, (Vector3{-1.0f, 0.0f, 0.0f}));
    // A tangent line gives one point.
    EXPECT_EQ(c.FindLineCircleIntersections(0.0f, 0.0f, 1.0f, Vector3{-2.0f, 1.0f, 0.0f}, Vector3{2.0f, 1.0f, 0.0f}, first, second), 1);
    EXPECT_EQ(first, (Vector3{0.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(std::isnan(second.x));
    // A miss and a zero-length path give none.
    EXPECT_EQ(c.FindLineCircleIntersections(0.0f, 0.0f, 1.0f, Vector3{-2.0f, 1.5f, 0.0f}, Vector3{2.0f, 1.5f, 0.0f}, first, second), 0);
    EXPECT_TRUE(std::isnan(first.x) && std::isnan(second.y));
    // Start and end are the same, so there is no direction to follow; the answer is none even
    // though the point lies inside the circle.
    EXPECT_EQ(c.FindLineCircleIntersections(0.0f, 0.0f, 1.0f, Vector3{0.5f, 0.0f, 0.0f}, Vector3{0.5f, 0.0f, 0.0f}, first, second), 0);
}

// Gives a usable centre for the moving disc in each case here, including paths that never reach
// the circle, so a contact does not end up with a NaN position.
TEST(LineCircleTest, ContactCentreIsTheEntryPointOrTheNearestSampleOfAMissedPath) {
    TraceBoard t;
    ph::Collider& c = t.AddCoin(0, 0.0f, 0.0f).collider;
    // End point inside the circle: the entry point on the circle, not the one beyond the end.
    EXPECT_EQ(c.GetPointOfIntersection(Vector3{-2.0f, 0.0f, 0.0f}, Vector3{-0.5f, 0.0f, 0.0f}, Vector3::zero(), 1.0f),
              (Vector3{-1.0f, 0.0f, 0.0f}));
    // Both points inside the segment: the measures decide, equal ones give the later-met point.
    EXPECT_EQ(c.GetPointOfIntersection(Vector3{-2.0f, 0.0f, 0.0f}, Vector3{2.0f, 0.0f, 0.0f}, Vector3::zero(), 1.0f),
              (Vector3{-1.0f, 0.0f, 0.0f}));
    // A path that misses: the sample closest to the circle, here the middle one (i = 10).
    const Vector3 graze = c.GetPointOfIntersection(Vector3{-1.0f, 1.2f, 0.0f}, Vector3{1.0f, 1.2f, 0.0f}, Vector3::zero(), 1.0f);
    // The ends of this path are about 1.56 from the centre and its middle is 1.2 away, so the
    // middle sample wins.
    EXPECT_EQ(graze, (Vector3{0.0f, 1.2f, 0.0f}));
    // A zero-length path: the start.
    EXPECT_EQ(c.GetPointOfIntersection(Vector3{0.3f, 2.0f, 0.0f}, Vector3{0.3f, 2.0f, 0.0f}, Vector3::zero(), 1.0f),
              (Vector3{0.3f, 2.0f, 0.0f}));
}

// The limit itself counts as a meeting: centres 0.56 apart collide, and the next larger float does
// not. No displacement is set, so the predicted centres are the present ones.
TEST(CircleCastTest, PredictedCentresAtTheSumOfRadiiMeetAHairFartherDoNot) {
    for (const bool farther : {false, true}) {
        TraceBoard t;
        Body& a = t.AddCoin(0, 0.0f, 0.0f);
        const float sum = 0.56f;
        Body& b = t.AddCoin(1, farther ? std::nextafter(sum, 1.0f) : sum, 0.0f);
        a.rigidbody.isDefault = false;
        a.rigidbody.CurrentKineticEnergy(0.2f);
        a.rigidbody.currentForce = ph::Force(10.0f, Vector3{1.0f, 0.0f, 0.0f});
        a.rigidbody.linearVelocity = Vector3{0.1f, 0.0f, 0.0f};
        a.collider.MakeCircleCast();
        // A disc that was hit loses its default state and receives energy, so both show whether
        // the contact was handled.
        EXPECT_EQ(b.rigidbody.isDefault, farther) << farther;
        EXPECT_EQ(b.rigidbody.CurrentKineticEnergy() > 0.0f, !farther) << farther;
    }
}

// Each pair must be handled once, by the disc with the larger momentum. Both discs are coins, so
// their speeds decide. At equal speed the casting disc still handles the contact, while against a
// faster one it leaves it to the other.
TEST(CircleCastTest, OnlyTheLargerMomentumHandlesAndTouchingOrInactiveDiscsAreSkipped) {
    struct Case { const char* what; float otherSpeed; bool touching; bool inactiveObject; bool inactiveCollider; bool handled; };
    const Case cases[] = {
        {"resting other", 0.0f, false, false, false, true},
        {"equal momentum", 0.1f, false, false, false, true},
        {"faster other", 0.2f, false, false, false, false},
        {"still touching", 0.0f, true, false, false, false},
        {"inactive object", 0.0f, false, true, false, false},
        {"inactive collider", 0.0f, false, false, true, false},
    };
    for (const Case& c : cases) {
        TraceBoard t;
        Body& a = t.AddCoin(0, 0.0f, 0.0f);
        Body& b = t.AddCoin(1, 0.6f, 0.0f);
        a.rigidbody.isDefault = false;
        a.rigidbody.CurrentKineticEnergy(0.2f);
        a.rigidbody.currentForce = ph::Force(10.0f, Vector3{1.0f, 0.0f, 0.0f});
        a.rigidbody.linearVelocity = Vector3{0.1f, 0.0f, 0.0f};
        // Brings the predicted centre to 0.1, which is 0.5 from the other coin and under the 0.56
        // of both radii. Without the skip rules all the rows would meet.
        a.rigidbody.positionChangeInEachFixedUpdate = Vector3{0.1f, 0.0f, 0.0f};
        b.rigidbody.linearVelocity = Vector3{0.0f, c.otherSpeed, 0.0f};
        if (c.touching) a.rigidbody.currentTouchingColliders.push_back(&b.collider);
        b.object.SetActive(!c.inactiveObject);
        b.collider.isActive = !c.inactiveCollider;
        a.collider.MakeCircleCast();
        EXPECT_EQ(!b.rigidbody.isDefault, c.handled) << c.what;
        // A handled contact is entered in the touching list. The pair set by hand stays in it,
        // which is why it is not handled a second time.
        EXPECT_EQ(a.rigidbody.CheckIfColliderIsTouching(b.collider), c.handled || c.touching) << c.what;
    }
}

// The cast skips a pair for as long as it is listed as touching, so the entry has to be removed
// once the discs part or they could never collide again.
TEST(CircleCastTest, ContactPairStaysTouchingWithinBothOffsetsAndCanMeetAgainOnceApart) {
    TraceBoard t;
    Body& a = t.AddCoin(0, 0.0f, 0.0f);
    Body& b = t.AddCoin(1, 0.58f, 0.0f);  // radii 0.56 plus offsets 0.02 reach exactly 0.58
    a.rigidbody.currentTouchingColliders.push_back(&b.collider);
    a.rigidbody.UpdateCurrentCollisionState();
    EXPECT_EQ(a.rigidbody.currentTouchingColliders.size(), 1u);
    // One hundredth beyond the reach of 0.58, enough for the next update to drop the pair.
    b.object.SetPosition(Vector3{0.59f, 0.0f, 0.0f});
    a.rigidbody.UpdateCurrentCollisionState();
    EXPECT_TRUE(a.rigidbody.currentTouchingColliders.empty());
}

// Contacts are sorted by the angle between the force and the line from the body to the collision
// point. The striker sits at the origin, so each point below is also its direction.
TEST(ContactOrderTest, AscendingAngleWithTiesInDiscoveryOrder) {
    TraceBoard t;
    Body& s = t.AddStriker(0, 0.0f, 0.0f);
    s.rigidbody.currentForce = ph::Force(1.0f, Vector3{0.0f, 1.0f, 0.0f});
    ph::CollisionInfo left, right, ahead, wide;
    left.collisionPoint = Vector3{-1.0f, 1.0f, 0.0f};   // 45 degrees
    right.collisionPoint = Vector3{1.0f, 1.0f, 0.0f};   // 45 degrees
    ahead.collisionPoint = Vector3{0.0f, 1.0f, 0.0f};   // 0 degrees
    wide.collisionPoint = Vector3{1.0f, 0.1f, 0.0f};    // nearly 90 degrees
    // Both orders of discovery are tried, as a sort that always put one side first would pass only
    // one of them.
    for (const bool leftFirst : {true, false}) {
        std::vector<ph::CollisionInfo*> list = leftFirst ? std::vector<ph::CollisionInfo*>{&wide, &left, &right, &ahead}
                                                         : std::vector<ph::CollisionInfo*>{&wide, &right, &left, &ahead};
        s.rigidbody.SortCollisionInfoList(list);
        const std::vector<ph::CollisionInfo*> expected =
            leftFirst ? std::vector<ph::CollisionInfo*>{&ahead, &left, &right, &wide}
                      : std::vector<ph::CollisionInfo*>{&ahead, &right, &left, &wide};
        EXPECT_EQ(list, expected) << leftFirst;
    }
}

TEST(WallTest, PushBackAlongTheLineOfMotionForEachWall) {
    struct Case { int wall; Vector3 position; Vector3 displacement; Vector3 expected; };
    // Coin radius 0.28, limits +-4.7, the wall test one displacement ahead.
    const Case cases[] = {
        {0, {4.5f, 0.0f, 0.0f}, {0.2f, 0.1f, 0.0f}, {4.42f, -0.04f, 0.0f}},
        {1, {0.0f, 4.5f, 0.0f}, {0.1f, 0.2f, 0.0f}, {-0.04f, 4.42f, 0.0f}},
        {2, {-4.5f, 0.0f, 0.0f}, {-0.2f, 0.1f, 0.0f}, {-4.42f, -0.04f, 0.0f}},
        {3, {0.0f, -4.5f, 0.0f}, {0.1f, -0.2f, 0.0f}, {-0.04f, -4.42f, 0.0f}},
    };
    for (const Case& c : cases) {
        TraceBoard t;
        Body& b = t.AddCoin(0, c.position.x, c.position.y);
        b.rigidbody.isDefault = false;
        b.rigidbody.CurrentKineticEnergy(1.0f);
        b.rigidbody.currentForce = ph::Force(30.0f, ph::PhysicsMath::Unit(c.displacement));
        // Points the same way as the force, and also sets the distance by which the wall test
        // looks ahead.
        b.rigidbody.positionChangeInEachFixedUpdate = c.displacement;
        b.collider.DetectCollisionWithBorder();
        EXPECT_NEAR(b.object.GetPosition().x, c.expected.x, 1e-5f) << c.wall;
        EXPECT_NEAR(b.object.GetPosition().y, c.expected.y, 1e-5f) << c.wall;
        EXPECT_EQ(b.rigidbody.currentTouchingBorders, std::vector<int>{c.wall});
    }
}

// At x = 4.45 the coin reaches 4.73, past the wall at 4.7, but its displacement has no x part, so
// going back along the path cannot bring it inside. It keeps its place, yet the contact is
// recorded and its energy falls from 1 to 0.85.
TEST(WallTest, ParallelMoverStaysButReportsAndACornerIsWallZeroOnly) {
    TraceBoard t;
    Body& parallel = t.AddCoin(0, 4.45f, 0.0f);
    parallel.rigidbody.isDefault = false;
    parallel.rigidbody.CurrentKineticEnergy(1.0f);
    parallel.rigidbody.currentForce = ph::Force(30.0f, Vector3{0.0f, 1.0f, 0.0f});
    parallel.rigidbody.positionChangeInEachFixedUpdate = Vector3{0.0f, 0.2f, 0.0f};
    parallel.collider.DetectCollisionWithBorder();
    EXPECT_EQ(parallel.object.GetPosition(), (Vector3{4.45f, 0.0f, 0.0f}));
    EXPECT_EQ(parallel.rigidbody.currentTouchingBorders, std::vector<int>{0});
    EXPECT_EQ(parallel.rigidbody.CurrentKineticEnergy(), 0.85f);

    // With the look-ahead of 0.1 the disc reaches 4.78 in both x and y, so walls 0 and 1 are both
    // passed. One call handles a single wall, the lower number first.
    Body& corner = t.AddCoin(1, 4.4f, 4.4f);
    corner.rigidbody.isDefault = false;
    corner.rigidbody.CurrentKineticEnergy(1.0f);
    corner.rigidbody.currentForce = ph::Force(30.0f, Vector3{0.70710677f, 0.70710677f, 0.0f});
    corner.rigidbody.positionChangeInEachFixedUpdate = Vector3{0.1f, 0.1f, 0.0f};
    corner.collider.DetectCollisionWithBorder();
    EXPECT_EQ(corner.rigidbody.currentTouchingBorders, std::vector<int>{0});
    // Only the part of the direction facing wall 0 is turned round; y stays as it was.
    EXPECT_NEAR(corner.rigidbody.currentForce.direction.x, -0.70710677f, 1e-6f);
    EXPECT_NEAR(corner.rigidbody.currentForce.direction.y, 0.70710677f, 1e-6f);
}

}  // namespace

namespace {

// Plays the same shot with and without an inactive disc on the board's list and expects the same
// end position to the last bit. Any contact, push or lost energy on the way would change it.
TEST(CircleCastTest, ANeverEnabledDiscInThePathIsPassedOver) {
    const auto shoot = [](bool withGhost) {
        TraceBoard t;
        // Made like a coin but never enabled: it has no body linked and is not stepped.
        auto ghost = std::make_unique<Body>("Ghost", Vector3{0.0f, -1.0f, 0.0f});
        ph::PhysicsModelAssets::ApplyCoinValues(ghost->collider, ghost->rigidbody);
        ghost->object.SetActive(false);
        // Only the board's list learns of the ghost, so the cast can come across it while the
        // manager has nothing to step.
        if (withGhost) t.board.AddCollidable(&ghost->collidable);
        Body& striker = t.AddStriker(0, 0.0f, -3.0f);
        t.Shoot(striker, 0.8f, Vector3{0.0f, 1.0f, 0.0f});
        EXPECT_GT(t.RunToRest(2000), 0);
        EXPECT_EQ(ghost->object.GetPosition(), (Vector3{0.0f, -1.0f, 0.0f}));
        // Copied before the bodies are cleared, because `striker` refers to one of them.
        const Vector3 end = striker.object.GetPosition();
        t.bodies.clear();
        return end;
    };
    const Vector3 alone = shoot(false);
    // The striker starts at y = -3 and the ghost stands at y = -1 on the same line, so ending
    // above -1 proves that it passed that place.
    EXPECT_GT(alone.y, -1.0f) << "the shot must cross the ghost's place for the test to mean anything";
    EXPECT_EQ(shoot(true), alone);
}

}  // namespace
