#include <gtest/gtest.h>

#include "board/physics/PhysicsMath.h"
#include "board/physics/PhysicsMathInline.h"
#include "tests/board/physics/support/TraceScenarios.h"

namespace {

using namespace physics_test;
using Engine::Vector3;

// A coin crawling at the last thousandth of energy whose next step would take it into a resting
// striker: 0.6526 apart now, 0.6299 after the step, against 0.63 for the two radii, so the move is
// refused and the two never touch within the offsets. The contact hands nothing on and its loss
// rounds away; the coin must still come to rest instead of meeting the striker in every step.
TEST(BlockedAtRestTest, ACoinPressingARestingStrikerWithTheLastOfItsEnergyComesToRest) {
    TraceBoard t;
    Body& striker = t.AddStriker(0, 4.039f, 1.836f);
    Body& coin = t.AddCoin(0, 4.322f, 1.248f);
    const Vector3 step{-0.017f, 0.02f, 0.0f};
    coin.rigidbody.isDefault = false;
    coin.rigidbody.CurrentKineticEnergy(0.001f);
    coin.rigidbody.currentForce = ph::Force(2.0872f, ph::PhysicsMath::Unit(step));
    coin.rigidbody.linearVelocity = Vector3{-0.027f, 0.032f, 0.0f};
    coin.rigidbody.positionChangeInEachFixedUpdate = step;

    EXPECT_GE(t.RunToRest(600), 0) << "the shot never ends";
    EXPECT_EQ(striker.object.GetPosition(), (Vector3{4.039f, 1.836f, 0.0f}));
    EXPECT_GE(ph::PhysicsMathInline::Dist(coin.object.GetPosition(), striker.object.GetPosition()), 0.63f);
}

}  // namespace
