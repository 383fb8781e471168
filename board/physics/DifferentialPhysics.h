#pragma once

#include "board/physics/BasePhysicsSystem.h"

namespace kovra::Verivi2D::Physics {

// An energy model: the shot's value becomes kinetic energy, each step loses energy by a curve of
// the energy and moves a distance by a curve of the relative energy, striker and coins apart.
class DifferentialPhysics : public BasePhysicsSystem {
public:
    Engine::AnimationCurve frictionEnergyCurve;
    float frictionForceController = 0.0f;
    Engine::AnimationCurve puckFrictionEnergyCurve;
    float puckFrictionForceController = 0.0f;
    Engine::AnimationCurve energyDisplacementCurve;
    float energyDisplcementMultiplier = 0.0f;
    Engine::AnimationCurve puckEnergyDisplacementCurve;
    float puckEnergyDisplcementMultiplier = 0.0f;
    float puckMaxEnergy = 0.0f;
    float puckAdditionalEnergyTransferMultiplier = 0.0f;

    void AddStrikerForce(float value, Engine::Vector3 direction, Rigidbody& body) override;
    void CalculateFinalPosition(Rigidbody& body) override;
    void CalculateAndAddFriction(Rigidbody& body) override;
    Engine::Vector3 CalculateLinearVelocity(const Force& force, Rigidbody& body) override;
    float GetAdditionalEnergyTransfer(float energy, Rigidbody& body) override;
    void OnCollisionWithObject(std::vector<CollisionInfo*>& collisionInfos, Rigidbody& hitter) override;

    float GetFrictionLossEnergy(float energy, Rigidbody& body);
};

}  // namespace kovra::Verivi2D::Physics
