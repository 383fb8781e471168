/*
 * Replaces the base model's shot, friction, velocity, position and contact steps with
 * energy-driven ones, tuned by two curves and their multipliers. Both multipliers start at 0,
 * which means no loss and no movement until they are filled.
 */
#pragma once

#include "board/physics/BasePhysicsSystem.h"

namespace kovra::Verivi2D::Physics {

// An energy model with one loss curve and one distance curve for every body.
class SliderPhysicsSystem : public BasePhysicsSystem {
public:
    Engine::AnimationCurve frictionEnergyCurve;
    float frictionForceController = 0.0f;
    // Read at the energy's 0..1 share of the striker limit, unlike the loss curve, which is read
    // at the energy itself.
    Engine::AnimationCurve energyDisplacementCurve;
    float energyDisplcementMultiplier = 0.0f;

    void AddStrikerForce(float value, Engine::Vector3 direction, Rigidbody& body) override;
    void CalculateFinalPosition(Rigidbody& body) override;
    void CalculateAndAddFriction(Rigidbody& body) override;
    Engine::Vector3 CalculateLinearVelocity(const Force& force, Rigidbody& body) override;
    void OnCollisionWithObject(std::vector<CollisionInfo*>& collisionInfos, Rigidbody& hitter) override;

    float GetFrictionLossEnergy(float energy);
};

}  // namespace kovra::Verivi2D::Physics
