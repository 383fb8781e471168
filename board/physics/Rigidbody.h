#pragma once

#include <limits>
#include <vector>

#include "board/physics/CollisionInfo.h"
#include "board/physics/Force.h"
#include "engine/math/Vector3.h"

namespace kovra::Verivi2D::Physics {

class BasePhysicsSystem;
class Collider;
class PhysicsObject;

// Mass, motion and contacts of one disc. How force, energy and velocity change is the active
// model's (PhysicsManager::Instance->physicsSystem at the moment of each call); this class keeps
// the state and the bookkeeping of the step.
class Rigidbody {
public:
    explicit Rigidbody(PhysicsObject& owner);
    ~Rigidbody();
    Rigidbody(const Rigidbody&) = delete;
    Rigidbody& operator=(const Rigidbody&) = delete;

    PhysicsObject& gameObject() const { return *owner_; }

    // Looks up the collider on the object, then takes its mass from the active model.
    void OnEnable();
    void InitializePhysicsSystemValues();

    Collider* myCollider = nullptr;
    float mass = 1.0f;
    float gravity = 9.8f;
    Engine::Vector3 linearVelocity;  // displacement per step
    float smoothingFactor = 1.0f;
    bool isStriker = false;
    float coefficientOfStaticFriction = 0.0f;
    float coefficientOfDynamicFriction = 0.0f;
    // The last move; also the prediction of the next one.
    Engine::Vector3 positionChangeInEachFixedUpdate;
    bool isDebug = false;
    bool isDefault = true;  // in the reset, resting state
    Force currentForce;
    Engine::Vector3 collisionPoint;
    Engine::Vector3 colliderPoint;
    Force staticFrictionForce;
    Force dynamicFrictionForce;
    Engine::Vector3 smoothingVelocity;
    bool lastMoveRefused = false;  // the last move would have overlapped another disc
    std::vector<Collider*> currentTouchingColliders;
    std::vector<int> currentTouchingBorders;
    Engine::Vector3 finalPosition;
    Force colliderForce;
    Force colliderKinForce;
    Force inertialForce;

    // What the smoothing of the base model derives from smoothingFactor, kept for the factor it
    // was made from: the factor changes far less often than every step.
    struct SmoothingConstants {
        float smoothingFactor = std::numeric_limits<float>::quiet_NaN();
        float omega = 0.0f;
        float e = 0.0f;
    };
    SmoothingConstants smoothingConstants;

    float CurrentKineticEnergy() const { return currentKineticEnergy; }
    // Stored rounded to three decimals when above the model's rest value; anything else, NaN
    // included, stores 0.
    void CurrentKineticEnergy(float value);

    void AddForce(float magnitude, Engine::Vector3 direction);
    void AddKineticEnergy(float energy, Engine::Vector3 direction);
    void OnCollisionWithObject(std::vector<CollisionInfo*>& collisionInfos);
    void OnCollisionWithBorder(CollisionInfo& collisionInfo);
    float GetMomentum() const;
    // Puts the body at rest; does nothing while it is already default.
    void ResetToDefault();
    void RotateObject();

    void FixedUpdateReturns();
    void UpdateForce();
    void MoveObject();
    // Another active disc's current circle meets this body's circle centred at `target`; a body
    // whose own collider is inactive meets none.
    bool WouldOverlapAnotherDisc(Engine::Vector3 target);

    bool CompareMomentumForCollision(const Collider& other) const;
    bool CheckIfColliderIsTouching(const Collider& other) const;
    void UpdateCurrentCollisionState();
    void UpdateCurrentCollisionWithBorderState();
    void RemoveColliders();
    // Ascending angle between the force direction and the direction to each contact point; equal
    // angles keep the order in which the contacts were found, so both phones agree.
    std::vector<CollisionInfo*>& SortCollisionInfoList(std::vector<CollisionInfo*>& collisionInfos) const;

private:
    static BasePhysicsSystem& Model();

    PhysicsObject* owner_;
    float currentKineticEnergy = 0.0f;
};

}  // namespace kovra::Verivi2D::Physics
