/*
 * Moves a disc by its kinetic energy: a shot adds energy, each friction pass takes off a loss read
 * from one curve, and a second curve turns what is left into the next displacement. All state
 * lives in the Rigidbody. CalculateFinalPosition only adds the stored velocity, so it needs
 * CalculateAndAddFriction to have run first.
 */
#include "board/physics/SliderPhysicsSystem.h"

#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsMath.h"
#include "board/physics/PhysicsObject.h"
#include "board/physics/Rigidbody.h"
#include "board/physics/RoundValueHelperInline.h"

namespace kovra::Verivi2D::Physics {

using Engine::Vector3;

void SliderPhysicsSystem::AddStrikerForce(float value, Vector3 direction, Rigidbody& body) {
    body.AddKineticEnergy(value, direction);
}

float SliderPhysicsSystem::GetFrictionLossEnergy(float energy) {
    return frictionEnergyCurve.Evaluate(energy) * frictionForceController;
}

void SliderPhysicsSystem::CalculateAndAddFriction(Rigidbody& body) {
    // The loss is read at the energy before subtraction. The setter rounds the result and stores 0
    // at or below the model's rest value, so the two lines below must read the energy back.
    body.CurrentKineticEnergy(body.CurrentKineticEnergy() - GetFrictionLossEnergy(body.CurrentKineticEnergy()));
    body.currentForce.magnitude = CalculateForceMagnitudeFromKineticEnergy(body.CurrentKineticEnergy(), body);
    body.linearVelocity = RoundValueHelperInline::Round(CalculateLinearVelocity(body.currentForce, body));
}

// Works from the body's own energy and direction, not from the force passed in. Energy at half of
// strikerForceUpperLimit reads the curve at 0.5; anything above the limit reads it at 1.
Vector3 SliderPhysicsSystem::CalculateLinearVelocity(const Force&, Rigidbody& body) {
    const float distance =
        energyDisplacementCurve.Evaluate(PhysicsMath::Ratio(body.CurrentKineticEnergy(), strikerForceUpperLimit)) *
        energyDisplcementMultiplier;
    return body.currentForce.direction * distance;
}

void SliderPhysicsSystem::CalculateFinalPosition(Rigidbody& body) {
    body.finalPosition = body.gameObject().GetPosition() + body.linearVelocity;
}

void SliderPhysicsSystem::OnCollisionWithObject(std::vector<CollisionInfo*>& collisionInfos, Rigidbody& hitter) {
    HandleDiscContacts(collisionInfos, hitter, true, false);
}

}  // namespace kovra::Verivi2D::Physics
