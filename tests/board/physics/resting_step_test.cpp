/*
 * Runs a single step on a coin that is at rest but for one change, and checks whether the step
 * acted on it. Each table row pairs a change, made after the coin is placed, with an expectation
 * read from the same coin after the step. Every row gets a new board, so the rows can be reordered
 * or extended freely.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/board/physics/support/TraceScenarios.h"

namespace {

using namespace physics_test;
using Engine::Vector3;

// A body in its reset state is passed over by the step; every other state of a default body
// still takes its part. Each case starts from a default coin whose rim crosses wall 0 (limit 4.7,
// radius 0.28) and changes one thing the step acts on.
TEST(RestingStepTest, OnlyAFullyResetBodyIsPassedOver) {
    struct Case {
        const char* name;
        std::function<void(TraceBoard&, Body&)> change;
        std::function<void(const Body&)> expect;
    };
    // The rim reaches 4.5 + 0.28 = 4.78, which is 0.08 past the wall.
    const Vector3 start{4.5f, 0.0f, 0.0f};
    const std::vector<Case> cases = {
        {"reset state: stays across the wall, as the wall test finds no place to put it",
         [](TraceBoard&, Body&) {},
         [&](const Body& b) {
             // Compared exactly, since a body that is passed over must not change by even one bit.
             EXPECT_EQ(b.object.GetPosition(), start);
             EXPECT_TRUE(b.rigidbody.currentTouchingBorders.empty());
             EXPECT_TRUE(b.rigidbody.isDefault);
         }},
        {"a last move: put back on the wall line along it",
         [](TraceBoard&, Body& b) { b.rigidbody.positionChangeInEachFixedUpdate = Vector3{0.2f, 0.1f, 0.0f}; },
         [](const Body& b) {
             // Going back 0.08 in x reaches 4.7 - 0.28 = 4.42. The move was (0.2, 0.1), so y goes
             // back half as far, to -0.04.
             EXPECT_NEAR(b.object.GetPosition().x, 4.42f, 1e-5f);
             EXPECT_NEAR(b.object.GetPosition().y, -0.04f, 1e-5f);
         }},
        {"a force: the wall turns it",
         [](TraceBoard&, Body& b) { b.rigidbody.currentForce = ph::Force(30.0f, Vector3{1.0f, 0.0f, 0.0f}); },
         [](const Body& b) {
             // The wall test must both list wall 0 as touched and turn the force, which pointed
             // straight into the wall.
             EXPECT_EQ(b.rigidbody.currentTouchingBorders, std::vector<int>{0});
             EXPECT_EQ(b.rigidbody.currentForce.direction.x, -1.0f);
         }},
        {"energy above rest: friction takes it",
         [](TraceBoard&, Body& b) { b.rigidbody.CurrentKineticEnergy(1.0f); },
         [](const Body& b) { EXPECT_EQ(b.rigidbody.CurrentKineticEnergy(), 0.0f); }},
        {"a wall it no longer touches: let go",
         [](TraceBoard&, Body& b) {
             // The centre is well clear of wall 0, so the entry added next is stale and nothing
             // but the step can remove it.
             b.object.SetPosition(Vector3::zero());
             b.rigidbody.currentTouchingBorders.push_back(0);
         },
         [](const Body& b) { EXPECT_TRUE(b.rigidbody.currentTouchingBorders.empty()); }},
        {"a disc it no longer touches: let go",
         [](TraceBoard& t, Body& b) {
             // At 6.5 between centres the two coins are far beyond the 0.56 at which they would
             // touch.
             Body& far = t.AddCoin(1, -2.0f, 0.0f);
             b.rigidbody.currentTouchingColliders.push_back(&far.collider);
         },
         [](const Body& b) { EXPECT_TRUE(b.rigidbody.currentTouchingColliders.empty()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TraceBoard t;
        Body& b = t.AddCoin(0, start.x, start.y);
        // The row tests nothing useful unless the coin starts as a default body, so stop here if
        // it does not.
        ASSERT_TRUE(b.rigidbody.isDefault);
        c.change(t, b);
        t.Step();
        c.expect(b);
    }
}

}  // namespace
