#pragma once

#include <vector>

#include "board/physics/CollisionInfo.h"
#include "board/physics/Force.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace kovra::Verivi2D::Physics {

class Rigidbody;

// The physics model: a tunable data asset that turns a shot into motion, slows bodies, places
// them each step and shares energy at contacts. It keeps no per-match state; everything lives in
// the bodies. Force is read as an impulse per fixed step: velocity = F dt / m, energy =
// (F dt)^2 / 2m. The base behaviour is the complete behaviour of the normal model.
class BasePhysicsSystem {
public:
    BasePhysicsSystem() = default;
    virtual ~BasePhysicsSystem() = default;

    float kineticEnergyNullValue = 9e-5f;
    float percentageEnergyTransferDuringCollision = 0.8f;
    float collisionEnergyLossPercentage = 15.0f;
    float percentageAdditionalEnergyToTransfer = 0.0f;
    float strikerMass = 0.0f;
    float puckMass = 0.0f;
    float velocityOfStrikerToBePocketed = 0.0f;
    float strikerForceLowerLimit = 0.0f;
    float strikerForceUpperLimit = 0.0f;
    float maxVelocityMagnitude = 0.0f;
    float maxVelocityMagnitudePuck = 0.0f;
    float maxMassValue = 0.0f;
    Engine::AnimationCurve energyTransferCurve;
    Engine::AnimationCurve inertialForcePercentageCurve;
    Engine::AnimationCurve dynamicFrictionCurve;
    Engine::AnimationCurve momentumTransferCurve;
    Engine::AnimationCurve strikerDynamicFrictionCurve;  // kept with the asset, not read
    Engine::AnimationCurve strikerInertialForcePercentageCurve;

    virtual float GetStrikerApplyForce(float lowerLimit, float upperLimit, float amount);
    virtual void AddStrikerForce(float force, Engine::Vector3 direction, Rigidbody& body);
    virtual void CalculateFinalPosition(Rigidbody& body);
    virtual void CalculateAndAddFriction(Rigidbody& body);
    virtual float GetEnergyTransferPercentage(Rigidbody& hitter, Rigidbody& other);
    virtual Force CalculateDynamicFriction(Rigidbody& body);
    virtual float CalculateKineticEnergyFromForce(const Force& force, Rigidbody& body);
    virtual Engine::Vector3 CalculateLinearVelocity(const Force& force, Rigidbody& body);
    virtual float GetAdditionalEnergyTransfer(float energy, Rigidbody& body);
    virtual void OnCollisionWithObject(std::vector<CollisionInfo*>& collisionInfos, Rigidbody& hitter);
    virtual void AddForce(float magnitude, Engine::Vector3 direction, Rigidbody& body);
    virtual void AddKineticEnergy(float energy, Engine::Vector3 direction, Rigidbody& body);

    void OnCollisionWithBorder(CollisionInfo& collisionInfo, Rigidbody& body);
    Force CalculateStaticFriction(Rigidbody& body);
    float CalculateForceMagnitudeFromKineticEnergy(float energy, Rigidbody& body);

protected:
    // The disc-contact algorithm all models share. `useEnergyShare`: the offered energy is scaled
    // by GetEnergyTransferPercentage (the energy models leave the mass share out). `playSound`:
    // the two normal models sound the impact.
    void HandleDiscContacts(std::vector<CollisionInfo*>& collisionInfos, Rigidbody& hitter, bool useEnergyShare,
                            bool playSound);
};

}  // namespace kovra::Verivi2D::Physics
