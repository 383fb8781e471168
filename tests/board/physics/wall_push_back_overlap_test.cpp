#include <algorithm>

#include <gtest/gtest.h>

#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/PhysicsMath.h"
#include "board/physics/PhysicsMathInline.h"
#include "tests/board/physics/support/TraceScenarios.h"

namespace {

using namespace physics_test;
using Engine::Vector3;

// Coin radius 0.28 and limits +-4.7, so a coin against the top wall has its centre at y = 4.42.
// The mover sits just clear of a coin resting against that wall, and its step (0.508, 0.15) would
// take it into the resting coin; pushed back onto the wall line along that step it would land at
// x = 3.6254, 0.094 from the resting coin's centre.
constexpr Vector3 kMover{3.175f, 4.287f, 0.0f};
constexpr Vector3 kResting{3.7193f, 4.42f, 0.0f};
constexpr Vector3 kStep{0.508f, 0.15f, 0.0f};

void GiveStep(Body& b, Vector3 step) {
    b.rigidbody.isDefault = false;
    b.rigidbody.CurrentKineticEnergy(0.4f);
    b.rigidbody.currentForce = ph::Force(30.0f, ph::PhysicsMath::Unit(step));
    b.rigidbody.positionChangeInEachFixedUpdate = step;
}

TEST(WallPushBackTest, APushBackOntoAnotherActiveDiscLeavesTheBodyWhereItIsAndStillReportsTheWall) {
    struct Case { const char* name; bool restingActive; Vector3 expected; };
    const Case cases[] = {
        {"an active disc at the landing spot", true, kMover},
        // Only discs that take part block, as for a move.
        {"an inactive disc at the landing spot", false, {3.6254f, 4.42f, 0.0f}},
    };
    for (const Case& c : cases) {
        TraceBoard t;
        Body& resting = t.AddCoin(0, kResting.x, kResting.y);
        resting.collider.isActive = c.restingActive;
        Body& mover = t.AddCoin(1, kMover.x, kMover.y);
        GiveStep(mover, kStep);
        mover.collider.DetectCollisionWithBorder();
        EXPECT_NEAR(mover.object.GetPosition().x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(mover.object.GetPosition().y, c.expected.y, 1e-4f) << c.name;
        EXPECT_EQ(mover.rigidbody.currentTouchingBorders, std::vector<int>{1}) << c.name;
        EXPECT_LT(mover.rigidbody.currentForce.direction.y, 0.0f) << c.name << ": the wall turns it back";
    }
}

// The whole step from a resting start: hit along the wall towards the coin resting against it, the
// mover's first move is refused (it would overlap) and the wall test follows with that same move.
// The two must never end up inside each other, and a later hit must still move the resting one.
TEST(WallPushBackTest, ACoinDrivenAlongTheWallIntoOneRestingThereNeverSinksIntoIt) {
    TraceBoard t;
    Body& resting = t.AddCoin(0, kResting.x, kResting.y);
    Body& mover = t.AddCoin(1, kMover.x, kMover.y);
    t.manager.physicsSystem->AddKineticEnergy(0.453f, ph::PhysicsMath::Unit(kStep), mover.rigidbody);
    float closest = 1.0f;
    for (int step = 0; step < 600 && !t.AllAtRest(); ++step) {
        t.Step();
        closest = std::min(closest, ph::PhysicsMathInline::Dist(mover.object.GetPosition(), resting.object.GetPosition()));
    }
    ASSERT_TRUE(t.AllAtRest());
    // The rounding of positions to three decimals allows a hair of overlap, never a sunken pair.
    EXPECT_GT(closest, 0.55f);

    const Vector3 before = resting.object.GetPosition();
    Body& striker = t.AddStriker(0, before.x - 1.2f, 3.0f);
    t.Shoot(striker, 0.6f, ph::PhysicsMath::Unit(before - striker.object.GetPosition()));
    ASSERT_GE(t.RunToRest(3000), 0);
    EXPECT_GT(ph::PhysicsMathInline::Dist(resting.object.GetPosition(), before), 0.05f) << "the resting coin was freed";
}

}  // namespace
