#pragma once

#include "board/physics/CollidableComponent.h"
#include "board/physics/Collider.h"
#include "board/physics/PhysicsObject.h"
#include "board/physics/Rigidbody.h"
#include "engine/object/Component.h"

namespace kovra::Verivi2D::Physics {

// A disc body on a scene object: the object's transform is the body's position and its active
// state the body's, and the three body parts live as long as the component.
class PhysicsBody : public Engine::Cloneable<PhysicsBody>, public PhysicsObject {
public:
    PhysicsBody() : PhysicsObject(""), rigidbody(*this), collider(*this), collidable(*this) {}
    // A copy has its own body parts with the authored values of the original, at rest.
    PhysicsBody(const PhysicsBody& other) : PhysicsBody() {
        rigidbody.mass = other.rigidbody.mass;
        rigidbody.gravity = other.rigidbody.gravity;
        rigidbody.smoothingFactor = other.rigidbody.smoothingFactor;
        rigidbody.isStriker = other.rigidbody.isStriker;
        rigidbody.coefficientOfStaticFriction = other.rigidbody.coefficientOfStaticFriction;
        rigidbody.coefficientOfDynamicFriction = other.rigidbody.coefficientOfDynamicFriction;
        rigidbody.isDebug = other.rigidbody.isDebug;
        collider.colliderRadious = other.collider.colliderRadious;
        collider.radiousOffset = other.collider.radiousOffset;
        collider.isUpdateRigidbodyAccordingToLastFrameUpdate = other.collider.isUpdateRigidbodyAccordingToLastFrameUpdate;
        collider.isActive = other.collider.isActive;
        collider.stepIndex = other.collider.stepIndex;
    }
    using Engine::Component::name;

    Engine::Vector3 GetPosition() const override { return transform()->position(); }
    void SetPosition(Engine::Vector3 position) override { transform()->setPosition(position); }
    bool IsActiveInHierarchy() const override { return gameObject()->activeInHierarchy(); }
    void SetActive(bool active) override { gameObject()->SetActive(active); }

    Rigidbody rigidbody;
    Collider collider;
    CollidableComponent collidable;

protected:
    void OnEnable() override {
        collider.OnEnable();
        rigidbody.OnEnable();
    }
    void OnDisable() override { collider.OnDisable(); }
};

}  // namespace kovra::Verivi2D::Physics
