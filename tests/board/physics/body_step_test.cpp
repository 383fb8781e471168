/*
 * Checks how a body's stored energy, reset, movement and registration behave from one fixed step
 * to the next. Each test builds a fresh board, puts bodies into a chosen state by writing their
 * fields, then calls one method or a whole step and looks at what changed. The rigidbody tests
 * deal with rest and motion of single bodies. The manager and collidable tests deal with the order
 * in which bodies are stepped and with the lists they must leave when destroyed.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "tests/board/physics/support/TraceScenarios.h"
#include <algorithm>

#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/PhysicsFeedback.h"
#include "board/physics/PhysicsMath.h"

namespace {

using namespace physics_test;
using Engine::Vector3;

// Energy is kept in thousandths: 0.0004 rounds to 0, 0.0005 goes up to 0.001 and 0.12345 becomes
// 0.123. A negative value or NaN is stored as 0, so neither can keep a body in motion.
TEST(RigidbodyTest, EnergySetterRoundsAndStoresZeroAtRestLevelOrNaN) {
    TraceBoard t;
    ph::Rigidbody& r = t.AddCoin(0, 0.0f, 0.0f).rigidbody;
    struct Case { float in, stored; };
    const Case cases[] = {{0.0004f, 0.0f}, {0.0005f, 0.001f}, {9e-5f, 0.0f}, {0.12345f, 0.123f}, {-1.0f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        r.CurrentKineticEnergy(c.in);
        EXPECT_EQ(r.CurrentKineticEnergy(), c.stored) << c.in;
    }
}

// The rest test includes its own limit: energy equal to kineticEnergyNullValue already counts as
// rest. The velocity of 0.2 must be cleared without first moving the body.
TEST(RigidbodyTest, BodyAtExactlyTheRestValueIsResetNotMoved) {
    TraceBoard t;
    Body& b = t.AddCoin(0, 1.0f, 1.0f);
    b.rigidbody.AddForce(10.0f, Vector3{1.0f, 0.0f, 0.0f});
    b.rigidbody.linearVelocity = Vector3{0.2f, 0.0f, 0.0f};
    // Written past the setter, as only the step's own test decides what rest is.
    const float rest = t.manager.physicsSystem->kineticEnergyNullValue;
    b.rigidbody.CurrentKineticEnergy(1.0f);
    // Shows that 1.0 lies above the limit, so it is the later write of `rest` that brings the body
    // down to it.
    ASSERT_GT(b.rigidbody.CurrentKineticEnergy(), rest);
    b.rigidbody.currentForce = ph::Force(0.0f, Vector3::zero());
    b.rigidbody.CurrentKineticEnergy(rest);
    t.Step();
    EXPECT_EQ(b.object.GetPosition(), (Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(b.rigidbody.isDefault);
    EXPECT_EQ(b.rigidbody.linearVelocity, Vector3::zero());
}

// The reset does nothing while isDefault is set, so a velocity written to a default body survives
// it. Code that wants the velocity cleared has to clear the flag first.
TEST(RigidbodyTest, ResetOnADefaultBodyChangesNothing) {
    TraceBoard t;
    ph::Rigidbody& r = t.AddCoin(0, 0.0f, 0.0f).rigidbody;
    r.linearVelocity = Vector3{0.5f, 0.0f, 0.0f};
    r.ResetToDefault();
    EXPECT_EQ(r.linearVelocity, (Vector3{0.5f, 0.0f, 0.0f}));
    r.isDefault = false;
    r.ResetToDefault();
    EXPECT_EQ(r.linearVelocity, Vector3::zero());
    EXPECT_TRUE(r.isDefault);
}

// A shot gives energy at once but no displacement, and momentum still reads 0 until the body has
// moved at the end of its first step. Contact code that compares momentum in that step therefore
// sees 0 for the shot body.
TEST(RigidbodyTest, FirstStepAfterTheShotSeesNoMomentumAndMovesAtItsEnd) {
    TraceBoard t;
    Body& s = t.AddStriker(0, 0.0f, -3.0f);
    t.Shoot(s, 1.0f, Vector3{0.0f, 1.0f, 0.0f});
    EXPECT_EQ(s.rigidbody.GetMomentum(), 0.0f);
    EXPECT_EQ(s.rigidbody.positionChangeInEachFixedUpdate, Vector3::zero());
    EXPECT_GT(s.rigidbody.CurrentKineticEnergy(), 0.0f);
    t.Step();
    EXPECT_GT(s.object.GetPosition().y, -3.0f);
    EXPECT_GT(s.rigidbody.GetMomentum(), 0.0f);
}

// Two coins have radii adding up to 0.56 and start 0.6 apart, so a move of more than 0.04 would
// make them overlap. The move is refused only if both the other object and its collider are
// active.
TEST(RigidbodyTest, BlockedMoveStaysZeroesSmoothingAndKeepsThePrediction) {
    struct Case { bool otherActiveObject; bool otherActiveCollider; bool blocked; };
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        TraceBoard t;
        Body& mover = t.AddCoin(0, 0.0f, 0.0f);
        Body& wall = t.AddCoin(1, 0.0f, 0.6f);
        wall.object.SetActive(c.otherActiveObject);
        wall.collider.isActive = c.otherActiveCollider;
        mover.rigidbody.isDefault = false;
        mover.rigidbody.CurrentKineticEnergy(0.5f);
        mover.rigidbody.linearVelocity = Vector3{0.0f, 0.3f, 0.0f};
        mover.rigidbody.smoothingVelocity = Vector3{0.0f, 5.0f, 0.0f};
        // Called directly instead of through a step, so contact detection cannot change the
        // velocity first.
        mover.rigidbody.MoveObject();
        // The mover starts at the origin, so its attempted position and its displacement are the
        // same vector and can be compared directly.
        const Vector3 attempted = mover.rigidbody.finalPosition;
        ASSERT_GT(attempted.y, 0.04f);
        EXPECT_EQ(mover.rigidbody.positionChangeInEachFixedUpdate, attempted);
        if (c.blocked) {
            EXPECT_EQ(mover.object.GetPosition(), Vector3::zero());
            EXPECT_EQ(mover.rigidbody.smoothingVelocity, Vector3::zero());
        } else {
            EXPECT_EQ(mover.object.GetPosition(), attempted);
        }
    }
}

// The result of a step depends on who is handled first, so the order must come from coin index and
// seat, not from the order in which colliders were registered. Here that order is Striker1, Coin2,
// Striker0, Coin0.
TEST(PhysicsManagerTest, StepsCoinsByIndexThenStrikersBySeatWhateverTheRegistrationOrder) {
    TraceBoard t;
    // Each body starts next to its own wall, moving at it, so each reports one wall contact.
    Body& striker1 = t.AddStriker(1, 0.0f, 4.3f);
    Body& coin2 = t.AddCoin(2, 4.35f, 0.0f);
    Body& striker0 = t.AddStriker(0, 0.0f, -4.3f);
    Body& coin0 = t.AddCoin(0, -4.35f, 0.0f);
    // Re-enabling puts a collider at the end of the registration list.
    coin0.collider.OnDisable();
    coin0.collider.OnEnable();
    // Notes the name of each body whose contact is reported; the sounds are left empty because
    // they carry no body.
    struct Recorder : ph::PhysicsFeedback {
        std::vector<std::string> order;
        void RotateObject(ph::Rigidbody& b) override { order.push_back(b.gameObject().name()); }
        void PlayPuckPuckImpact() override {}
        void PlayPuckWallImpact() override {}
    } recorder;
    t.manager.SetFeedback(&recorder);
    for (Body* b : {&striker1, &coin2, &striker0, &coin0}) {
        // A position taken as a direction points away from the centre, straight at the wall beside
        // that body. A coin at 4.35 with radius 0.28 reaches 4.63, just short of the wall at 4.7.
        b->rigidbody.AddForce(20.0f, ph::PhysicsMath::Unit(b->object.GetPosition()));
    }
    t.Step();
    EXPECT_EQ(recorder.order, (std::vector<std::string>{"Coin0", "Coin2", "Striker0", "Striker1"}));
}

TEST(PhysicsManagerTest, ColliderDestroyedDuringTheStepIsNotSteppedAndLeavesTouchingLists) {
    TraceBoard t;
    Body& a = t.AddCoin(0, 0.0f, 0.0f);
    Body& b = t.AddCoin(1, 0.57f, 0.0f);
    // Entered by hand so that `a` holds a pointer that would dangle if destroying `b` did not
    // remove it.
    a.rigidbody.currentTouchingColliders.push_back(&b.collider);
    const auto it = std::find_if(t.bodies.begin(), t.bodies.end(), [&](const auto& p) { return p.get() == &b; });
    // Erasing the owning pointer destroys the body, so `b` must not be used from here on.
    t.bodies.erase(it);
    EXPECT_TRUE(a.rigidbody.currentTouchingColliders.empty());
    EXPECT_EQ(t.manager.colliderLoops.size(), 1u);
    EXPECT_EQ(t.board.collidableComponents.size(), 1u);
    // No check follows; the step only has to run through with the destroyed collider gone from the
    // lists.
    t.Step();
}

// A body leaves the list of the board that holds it, whatever board the physics holds by then,
// and never reaches into a board that went first.
TEST(CollidableComponentTest, LeavesOnlyItsOwnBoardsListAndNeverAGoneBoard) {
    enum class Before { NoFixedStepYet, BoardReplaced, BoardGone };
    for (const Before before : {Before::NoFixedStepYet, Before::BoardReplaced, Before::BoardGone}) {
        TraceBoard t;
        auto own = std::make_unique<ph::PhysicsBoard>();
        // Made by hand and not through AddCoin, so that it belongs to `own` and not to the board
        // of `t`.
        auto body = std::make_unique<Body>("Coin", Engine::Vector3{0.0f, 0.0f, 0.0f});
        own->AddCollidable(&body->collidable);
        t.manager.SetBoard(nullptr);
        if (before == Before::BoardReplaced) {
            t.manager.SetBoard(own.get());
            t.manager.SetBoard(&t.board);
        }
        if (before == Before::BoardGone) {
            t.manager.SetBoard(own.get());
            // The board goes while the manager still holds it and before its body does. The
            // manager must drop its pointer, and the body's later destruction must not reach for
            // the old list.
            own.reset();
            EXPECT_EQ(t.manager.board(), nullptr);
        }
        const std::size_t othersBefore = t.board.collidableComponents.size();
        body.reset();
        // Empty in the BoardGone case, where no list is left to look at.
        if (own) {
            EXPECT_TRUE(own->collidableComponents.empty()) << static_cast<int>(before);
        }
        EXPECT_EQ(t.board.collidableComponents.size(), othersBefore) << static_cast<int>(before);
    }
}

}  // namespace
