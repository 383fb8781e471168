#pragma once

#include "board/physics/BasePhysicsSystem.h"

namespace kovra::Verivi2D::Physics {

// The base model with a shaped shot between the striker's own power limits, a distance per step
// from curves of the speed (no smoothing), and its own energy share until the rack is broken.
class NormalPhysicsExtensionSystem : public BasePhysicsSystem {
public:
    float firstShotEnergyTransferPercentage = 0.0f;
    Engine::AnimationCurve strikerApplyForceCurve;
    Engine::AnimationCurve strikerVelocityDisplacementCurve;
    float strikerVelocityDisplacementController = 0.0f;
    Engine::AnimationCurve puckVelocityDisplacementCurve;
    float puckVelocityDisplacementController = 0.0f;
    float maxLinearVelocity = 0.0f;

    // The striker's limits are used for this shot only: the shared model keeps its configured
    // limits, so one striker's power never carries into a later match.
    float GetStrikerApplyForce(float lowerLimit, float upperLimit, float amount) override;
    void CalculateFinalPosition(Rigidbody& body) override;
    float GetEnergyTransferPercentage(Rigidbody& hitter, Rigidbody& other) override;
};

}  // namespace kovra::Verivi2D::Physics
