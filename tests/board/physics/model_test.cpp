/*
 * Checks how the physics models and their manager share out energy, force and movement. Most tests
 * set a body's energy, force and velocity by hand and then call one stage, such as a wall contact
 * or a circle cast; the others shoot a striker and step the whole board. Expected values are
 * mostly worked out from the model's own limits and curves, so they follow the data when it is
 * tuned. Where the comparison is exact, the expectation has to round at the same points as the
 * model does.
 */
#include <gtest/gtest.h>

#include "tests/board/physics/support/TraceScenarios.h"
#include "board/physics/PhysicsFeedback.h"
#include "board/physics/PhysicsMath.h"
#include "board/physics/RoundValueHelper.h"

namespace {

using namespace physics_test;
using Engine::Vector3;

// Counts the feedback calls, which lets a test tell a handled contact from an ignored one even
// when the energies look right.
struct CountingFeedback : ph::PhysicsFeedback {
    int spins = 0, discSounds = 0, wallSounds = 0;
    void RotateObject(ph::Rigidbody&) override { ++spins; }
    void PlayPuckPuckImpact() override { ++discSounds; }
    void PlayPuckWallImpact() override { ++wallSounds; }
};

// Fills in just the wall's index and its normal, which points from the wall into the board; the
// other fields keep their defaults.
ph::CollisionInfo WallRecord(int index, Vector3 normal) {
    ph::CollisionInfo r;
    r.index = index;
    r.collisionPointNormal = normal;
    return r;
}

TEST(BaseModelTest, ShotForceIsClampedBetweenTheModelsOwnLimits) {
    TraceBoard t;
    ph::BasePhysicsSystem& m = t.models.normal;
    struct Case { float amount, expected; };
    const Case cases[] = {{1.5f, m.strikerForceUpperLimit}, {-1.0f, m.strikerForceLowerLimit},
                          {0.5f, m.strikerForceLowerLimit + 0.5f * (m.strikerForceUpperLimit - m.strikerForceLowerLimit)}};
    // The first two arguments do not affect the result here: the expected values come from the
    // model's own limits. The extension model, tested further down, uses those arguments as the
    // limits instead.
    for (const Case& c : cases) EXPECT_EQ(m.GetStrikerApplyForce(1.0f, 2.0f, c.amount), c.expected) << c.amount;
}

TEST(BaseModelTest, WallContactLosesFifteenPercentOnceUntilTheBodyLeavesThatWall) {
    TraceBoard t;
    CountingFeedback feedback;
    t.manager.SetFeedback(&feedback);
    Body& b = t.AddCoin(0, 0.0f, 0.0f);
    ph::Rigidbody& r = b.rigidbody;
    r.isDefault = false;
    r.CurrentKineticEnergy(1.0f);
    // The direction has length 1 and the velocity below has length 5, so a correct bounce off a
    // wall facing -x changes only the sign of x and keeps both lengths.
    r.currentForce = ph::Force(50.0f, Vector3{0.6f, 0.8f, 0.0f});
    r.smoothingVelocity = Vector3{3.0f, 4.0f, 0.0f};
    ph::CollisionInfo wall0 = WallRecord(0, Vector3{-1.0f, 0.0f, 0.0f});
    t.models.normal.OnCollisionWithBorder(wall0, r);
    EXPECT_EQ(r.CurrentKineticEnergy(), 0.85f);
    // The force after the bounce is worked out afresh from the energy that is left and then
    // rounded; it is not the old 50 scaled down.
    EXPECT_EQ(r.currentForce.magnitude,
              ph::RoundValueHelper::GetRoundedValue(t.models.normal.CalculateForceMagnitudeFromKineticEnergy(0.85f, r)));
    EXPECT_NEAR(r.currentForce.direction.x, -0.6f, 1e-6f);
    EXPECT_NEAR(r.currentForce.direction.y, 0.8f, 1e-6f);
    EXPECT_NEAR(ph::PhysicsMath::Len(r.smoothingVelocity), 5.0f, 1e-5f);
    EXPECT_NEAR(r.smoothingVelocity.x, -3.0f, 1e-5f);
    // The body has not left wall 0 since the first call, so the same record must take no energy
    // and make no sound or spin.
    t.models.normal.OnCollisionWithBorder(wall0, r);
    EXPECT_EQ(r.CurrentKineticEnergy(), 0.85f);
    ph::CollisionInfo wall1 = WallRecord(1, Vector3{0.0f, -1.0f, 0.0f});
    t.models.normal.OnCollisionWithBorder(wall1, r);
    // A different wall index is a new contact, as in a corner. The loss takes 0.85 to about
    // 0.7225, close to the midpoint of two thousandths, so the expectation repeats the arithmetic
    // instead of naming a rounded result.
    EXPECT_EQ(r.CurrentKineticEnergy(), ph::RoundValueHelper::GetRoundedValue(0.85f + (0.85f * 15.0f) / -100.0f));
    // Three calls but two contacts: the repeated one on wall 0 is not counted.
    EXPECT_EQ(feedback.wallSounds, 2);
    EXPECT_EQ(feedback.spins, 2);
}

TEST(BaseModelTest, HeadOnContactOfEqualMassesTransfersByTheCurves) {
    TraceBoard t;
    CountingFeedback feedback;
    t.manager.SetFeedback(&feedback);
    Body& h = t.AddCoin(0, 0.0f, 0.0f);
    // Two coins of radius 0.28 touch at 0.56 between centres, so a gap of 0.04 is left and the 0.1
    // move set below closes it within this cast.
    Body& o = t.AddCoin(1, 0.6f, 0.0f);
    h.rigidbody.isDefault = false;
    h.rigidbody.CurrentKineticEnergy(0.5f);
    h.rigidbody.currentForce = ph::Force(50.0f, Vector3{1.0f, 0.0f, 0.0f});
    h.rigidbody.linearVelocity = Vector3{0.1f, 0.0f, 0.0f};
    h.rigidbody.positionChangeInEachFixedUpdate = Vector3{0.1f, 0.0f, 0.0f};
    h.collider.MakeCircleCast();
    ph::BasePhysicsSystem& m = t.models.normal;
    // Equal masses read the energy curve at 0; head-on reads the momentum curve at 1.
    const float share = ph::PhysicsMath::Clamp01(m.energyTransferCurve.Evaluate(0.0f)) * 0.8f;
    // The share is multiplied by the curve value first and by the hitter's energy of 0.5 last.
    // Float products can differ in the last bit when regrouped, so keep this order.
    const float transfer = ph::RoundValueHelper::GetRoundedValue((share * m.momentumTransferCurve.Evaluate(1.0f)) * 0.5f);
    EXPECT_EQ(o.rigidbody.CurrentKineticEnergy(), transfer);  // no static-friction energy survives rounding here
    EXPECT_EQ(o.rigidbody.currentForce.direction, (Vector3{1.0f, 0.0f, 0.0f}));
    // The additional energy is a part of the 0.5 held before the contact, not of what is left
    // after the transfer, and it takes no part in the 15 percent loss.
    const float additional = ph::RoundValueHelper::GetRoundedValue(m.percentageAdditionalEnergyToTransfer * 0.5f);
    float left = ph::RoundValueHelper::GetRoundedValue(0.5f - transfer);
    // The order is transfer, round, loss, round, then the additional part. With a transfer of 0.4,
    // for example, 0.1 would be left, and 0.085 after the loss.
    left = ph::RoundValueHelper::GetRoundedValue(left + (left * 15.0f) / -100.0f);
    EXPECT_EQ(h.rigidbody.CurrentKineticEnergy(), ph::RoundValueHelper::GetRoundedValue(additional + left));
    // One cast by the hitter has to enter the contact on both bodies.
    EXPECT_TRUE(h.rigidbody.CheckIfColliderIsTouching(o.collider));
    EXPECT_TRUE(o.rigidbody.CheckIfColliderIsTouching(h.collider));
    EXPECT_EQ(feedback.discSounds, 1);
    // Contact handling borrows its records from this pool; one still marked as used would mean
    // that it was not given back.
    for (const auto& info : t.pool.collisionInfoPool.collisionInfos) EXPECT_FALSE(info.isUsed);
}

TEST(BaseModelTest, ContactAtNinetyDegreesOrMoreTransfersNothing) {
    TraceBoard t;
    Body& h = t.AddCoin(0, 0.0f, 0.0f);
    // The centres are 0.55 apart, just under the 0.56 at which coins touch, and the hitter moves
    // along x, so the contact lies at a right angle to its path.
    t.AddCoin(1, 0.0f, 0.55f);
    h.rigidbody.isDefault = false;
    h.rigidbody.CurrentKineticEnergy(0.5f);
    h.rigidbody.currentForce = ph::Force(50.0f, Vector3{1.0f, 0.0f, 0.0f});
    h.rigidbody.linearVelocity = Vector3{0.1f, 0.0f, 0.0f};
    EXPECT_EQ(t.manager.GetMomentumTransferFactor(90.0f), t.models.normal.momentumTransferCurve.Evaluate(0.0f));
    // Angles past 90 degrees stay at the curve's start: 0 degrees reads it at 1, while 90 and 135
    // both read it at 0.
    EXPECT_EQ(t.manager.GetMomentumTransferFactor(135.0f), t.models.normal.momentumTransferCurve.Evaluate(0.0f));
    EXPECT_EQ(t.manager.GetMomentumTransferFactor(0.0f), t.models.normal.momentumTransferCurve.Evaluate(1.0f));
    h.collider.MakeCircleCast();
    EXPECT_EQ(t.bodies[1]->rigidbody.CurrentKineticEnergy(), 0.0f);
}

TEST(BaseModelTest, HitterStopsHandlingContactsOnceItsEnergyIsAtRest) {
    TraceBoard t;
    Body& h = t.AddCoin(0, 0.0f, 0.0f);
    Body& first = t.AddCoin(1, 0.56f, 0.0f);
    // This coin is about 0.566 away at 45 degrees, so the 0.05 move reaches it too. Only the
    // hitter's lack of energy keeps it out of play.
    Body& second = t.AddCoin(2, 0.4f, 0.4f);
    h.rigidbody.isDefault = false;
    // One thousandth is the smallest energy above zero that survives rounding, so it cannot be
    // split between two coins.
    h.rigidbody.CurrentKineticEnergy(0.001f);
    h.rigidbody.currentForce = ph::Force(20.0f, Vector3{1.0f, 0.0f, 0.0f});
    h.rigidbody.linearVelocity = Vector3{0.05f, 0.0f, 0.0f};
    h.collider.MakeCircleCast();
    // The head-on contact comes first and takes the whole last thousandth.
    EXPECT_EQ(first.rigidbody.CurrentKineticEnergy(), 0.001f);
    EXPECT_EQ(h.rigidbody.CurrentKineticEnergy(), 0.0f);
    EXPECT_TRUE(second.rigidbody.isDefault);
}

TEST(ExtensionModelTest, ShareSwitchesAtTheBreakAndTheSharedLimitsStayAsConfigured) {
    TraceBoard t;
    ph::NormalPhysicsExtensionSystem& m = t.models.extension;
    // Selects the extension model on the manager, as its share depends on the manager's break
    // flag.
    t.manager.physicsSystem = &m;
    Body& a = t.AddCoin(0, 0.0f, 0.0f);
    Body& b = t.AddCoin(1, 1.0f, 0.0f);
    const float curve = ph::PhysicsMath::Clamp01(m.energyTransferCurve.Evaluate(0.0f));
    t.manager.isBreakHappened = false;
    EXPECT_EQ(m.GetEnergyTransferPercentage(a.rigidbody, b.rigidbody), curve * m.firstShotEnergyTransferPercentage);
    t.manager.isBreakHappened = true;
    EXPECT_EQ(m.GetEnergyTransferPercentage(a.rigidbody, b.rigidbody), curve * m.percentageEnergyTransferDuringCollision);

    const float lower = m.strikerForceLowerLimit;
    const float upper = m.strikerForceUpperLimit;
    // The two limits passed in are used for this call alone; the checks below make sure they are
    // not written into the model's own fields.
    EXPECT_EQ(m.GetStrikerApplyForce(10.0f, 30.0f, 1.0f), 30.0f);
    EXPECT_EQ(m.GetStrikerApplyForce(10.0f, 30.0f, 0.0f), 10.0f);
    EXPECT_EQ(m.strikerForceLowerLimit, lower);
    EXPECT_EQ(m.strikerForceUpperLimit, upper);
}

TEST(ExtensionModelTest, NoMoveForANearlyZeroVelocity) {
    TraceBoard t;
    t.manager.physicsSystem = &t.models.extension;
    Body& a = t.AddCoin(0, 1.0f, 1.0f);
    // PhysicsMath::Unit also treats a length of 1e-5 as zero, so there is no direction to move in
    // and the final position is the present one.
    a.rigidbody.linearVelocity = Vector3{1e-5f, 0.0f, 0.0f};
    t.models.extension.CalculateFinalPosition(a.rigidbody);
    EXPECT_EQ(a.rigidbody.finalPosition, (Vector3{1.0f, 1.0f, 0.0f}));
}

TEST(PhysicsManagerTest, BreakIsDecidedInsideTheStepFiftyStepsAfterTheHit) {
    TraceBoard t;
    t.Rack();
    Body& s = t.AddStriker(0, 0.0f, -3.4f);
    t.Shoot(s, 1.0f, Vector3{0.0f, 1.0f, 0.0f});
    bool coinMovingAtFifty = false;
    // The loop also ends when all bodies rest. If that happens before the flag is raised, the
    // check after the loop fails.
    for (int step = 1; step <= 200 && !t.AllAtRest(); ++step) {
        t.Step();
        if (step < ph::PhysicsManager::kBreakTestSteps) {
            EXPECT_FALSE(t.manager.isBreakHappened) << step;
        }
        if (t.manager.isBreakHappened) {
            // The break may be declared only once the striker is at rest or has no energy left.
            EXPECT_TRUE(s.rigidbody.isDefault || !(s.rigidbody.CurrentKineticEnergy() > 0.0f));
            // Set when the flag is first seen, at whatever step that is.
            coinMovingAtFifty = true;
            break;
        }
    }
    EXPECT_TRUE(coinMovingAtFifty);
    EXPECT_GE(t.manager.FixedStepsSinceHit(), ph::PhysicsManager::kBreakTestSteps);
}

TEST(EnergyModelsTest, DistanceCurveInputsAtTheirLimitsAndNoDiscSound) {
    TraceBoard t;
    CountingFeedback feedback;
    t.manager.SetFeedback(&feedback);
    ph::DifferentialPhysics& d = t.models.differential;
    ph::SliderPhysicsSystem& s = t.models.slider;
    Body& striker = t.AddStriker(0, 0.0f, 0.0f);
    Body& coin = t.AddCoin(0, 2.0f, 0.0f);
    striker.rigidbody.currentForce = ph::Force(1.0f, Vector3{1.0f, 0.0f, 0.0f});
    coin.rigidbody.currentForce = ph::Force(1.0f, Vector3{0.0f, 1.0f, 0.0f});
    // Energy above the upper limit must read the curve at its end, 1, and not beyond it.
    striker.rigidbody.CurrentKineticEnergy(d.strikerForceUpperLimit + 10.0f);
    EXPECT_EQ(d.CalculateLinearVelocity(striker.rigidbody.currentForce, striker.rigidbody).x,
              d.energyDisplacementCurve.Evaluate(1.0f) * d.energyDisplcementMultiplier);
    EXPECT_EQ(s.CalculateLinearVelocity(striker.rigidbody.currentForce, striker.rigidbody).x,
              s.energyDisplacementCurve.Evaluate(1.0f) * s.energyDisplcementMultiplier);
    coin.rigidbody.CurrentKineticEnergy(5.0f);
    // With a maximum of zero the ratio has no valid divisor; it has to count as 0, so the curve is
    // read at its start.
    d.puckMaxEnergy = 0.0f;
    EXPECT_EQ(d.CalculateLinearVelocity(coin.rigidbody.currentForce, coin.rigidbody).y,
              d.puckEnergyDisplacementCurve.Evaluate(0.0f) * d.puckEnergyDisplcementMultiplier);

    // A shot through each energy model becomes energy and the contacts play no sound.
    for (ph::BasePhysicsSystem* model : {static_cast<ph::BasePhysicsSystem*>(&d), static_cast<ph::BasePhysicsSystem*>(&s)}) {
        TraceBoard run;
        CountingFeedback sounds;
        run.manager.SetFeedback(&sounds);
        // The loop pointer only says which kind of model to use. The run needs the model of its
        // own board, as the other one belongs to t.
        run.manager.physicsSystem = model == &d ? static_cast<ph::BasePhysicsSystem*>(&run.models.differential)
                                                : static_cast<ph::BasePhysicsSystem*>(&run.models.slider);
        run.AddCoin(0, 0.0f, 0.0f);
        Body& st = run.AddStriker(0, 0.0f, -3.0f);
        run.Shoot(st, 0.5f, Vector3{0.0f, 1.0f, 0.0f});
        EXPECT_GT(st.rigidbody.CurrentKineticEnergy(), 1.0f);
        EXPECT_GT(run.RunToRest(2000), 0);
        // Fails only if the coin rests at exactly the point where it was placed, which would mean
        // that the striker never moved it.
        EXPECT_FALSE(run.bodies[0]->rigidbody.isDefault && run.bodies[0]->object.GetPosition() == Vector3::zero());
        EXPECT_EQ(sounds.discSounds, 0);
        // The spins show that contacts did reach this feedback, so the zero disc sounds above are
        // not just the result of an empty run.
        EXPECT_GT(sounds.spins, 0);
    }
}

}  // namespace
