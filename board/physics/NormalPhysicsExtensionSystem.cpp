/*
 * Uses curves to shape the shot's force, the distance moved and the energy share handed over in a
 * contact.
 */
#include "board/physics/NormalPhysicsExtensionSystem.h"

#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsManager.h"
#include "board/physics/PhysicsMath.h"
#include "board/physics/PhysicsObject.h"
#include "board/physics/Rigidbody.h"

namespace kovra::Verivi2D::Physics {

float NormalPhysicsExtensionSystem::GetStrikerApplyForce(float lowerLimit, float upperLimit, float amount) {
    // The clamp keeps the force between the limits even where the curve overshoots. Limits 10 and
    // 30 with a curve value of 0.25 give 15.
    return lowerLimit + (upperLimit - lowerLimit) * PhysicsMath::Clamp01(strikerApplyForceCurve.Evaluate(amount));
}

void NormalPhysicsExtensionSystem::CalculateFinalPosition(Rigidbody& body) {
    const float s = PhysicsMath::Ratio(PhysicsMath::Len(body.linearVelocity), maxLinearVelocity);
    const float distance = body.isStriker
        ? strikerVelocityDisplacementCurve.Evaluate(s) * strikerVelocityDisplacementController
        : puckVelocityDisplacementCurve.Evaluate(s) * puckVelocityDisplacementController;
    // The speed has already chosen the distance through the curve, so the velocity is reduced to
    // its direction here.
    body.finalPosition = body.gameObject().GetPosition() + PhysicsMath::Unit(body.linearVelocity) * distance;
}

float NormalPhysicsExtensionSystem::GetEnergyTransferPercentage(Rigidbody& hitter, Rigidbody& other) {
    // Hitter mass 2 against 1 reads the curve at 0.5, equal masses read it at 0, and a heavier
    // other disc gives a negative input. Only the curve's value is clamped, not the product with
    // q.
    const float share = PhysicsMath::Clamp01(energyTransferCurve.Evaluate((hitter.mass - other.mass) / hitter.mass));
    const float q = PhysicsManager::Instance->isBreakHappened ? percentageEnergyTransferDuringCollision
                                                              : firstShotEnergyTransferPercentage;
    return share * q;
}

}  // namespace kovra::Verivi2D::Physics
