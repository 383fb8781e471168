/*
 * Drives motion from kinetic energy. A shot is added as energy, friction takes part of it away,
 * and what is left sets both the force magnitude and the displacement that is added to the
 * position. Friction therefore has to run before the final position is computed for its loss to
 * count in that move.
 */
#include "board/physics/DifferentialPhysics.h"

#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsMath.h"
#include "board/physics/PhysicsObject.h"
#include "board/physics/Rigidbody.h"
#include "board/physics/RoundValueHelperInline.h"

namespace kovra::Verivi2D::Physics {

using Engine::Vector3;

void DifferentialPhysics::AddStrikerForce(float value, Vector3 direction, Rigidbody& body) {
    body.AddKineticEnergy(value, direction);
}

float DifferentialPhysics::GetFrictionLossEnergy(float energy, Rigidbody& body) {
    return body.isStriker ? frictionEnergyCurve.Evaluate(energy) * frictionForceController
                          : puckFrictionEnergyCurve.Evaluate(energy) * puckFrictionForceController;
}

// The energy is lowered first because magnitude and displacement are both computed from the body's
// stored energy. With 10 and a loss of 2, the setter receives 8.
void DifferentialPhysics::CalculateAndAddFriction(Rigidbody& body) {
    body.CurrentKineticEnergy(body.CurrentKineticEnergy() - GetFrictionLossEnergy(body.CurrentKineticEnergy(), body));
    body.currentForce.magnitude = CalculateForceMagnitudeFromKineticEnergy(body.CurrentKineticEnergy(), body);
    body.linearVelocity = RoundValueHelperInline::Round(CalculateLinearVelocity(body.currentForce, body));
}

// The result is a displacement, with no time factor: a curve of the relative energy gives its
// length and the body's own currentForce its direction, so a zero direction means no move. The
// force argument is not read.
Vector3 DifferentialPhysics::CalculateLinearVelocity(const Force&, Rigidbody& body) {
    const float distance = body.isStriker
        ? energyDisplacementCurve.Evaluate(PhysicsMath::Ratio(body.CurrentKineticEnergy(), strikerForceUpperLimit)) *
              energyDisplcementMultiplier
        : puckEnergyDisplacementCurve.Evaluate(PhysicsMath::Ratio(body.CurrentKineticEnergy(), puckMaxEnergy)) *
              puckEnergyDisplcementMultiplier;
    return body.currentForce.direction * distance;
}

void DifferentialPhysics::CalculateFinalPosition(Rigidbody& body) {
    body.finalPosition = body.gameObject().GetPosition() + body.linearVelocity;
}

float DifferentialPhysics::GetAdditionalEnergyTransfer(float energy, Rigidbody& body) {
    return (body.isStriker ? percentageAdditionalEnergyToTransfer : puckAdditionalEnergyTransferMultiplier) * energy;
}

void DifferentialPhysics::OnCollisionWithObject(std::vector<CollisionInfo*>& collisionInfos, Rigidbody& hitter) {
    HandleDiscContacts(collisionInfos, hitter, false, false);
}

}  // namespace kovra::Verivi2D::Physics
