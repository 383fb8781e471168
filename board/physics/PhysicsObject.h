#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace kovra::Verivi2D::Physics {

class Collider;
class Rigidbody;
class CollidableComponent;

// The scene object that carries one disc body: its name, world position and whether it is active
// in the hierarchy, and the body components on it. The engine's component adapter derives from it
// and answers from the object's transform; on its own it keeps the values itself (tools, tests).
class PhysicsObject {
public:
    explicit PhysicsObject(std::string name, Engine::Vector3 position = {});
    virtual ~PhysicsObject();
    PhysicsObject(const PhysicsObject&) = delete;
    PhysicsObject& operator=(const PhysicsObject&) = delete;

    const std::string& name() const { return name_; }
    // Defined here so that the contact search, which asks every other body on every step, can
    // have the compiler call these directly (guarded by the object's type) instead of through
    // the table of virtual functions; an adapter's overrides are still called.
    virtual Engine::Vector3 GetPosition() const { return position_; }
    virtual void SetPosition(Engine::Vector3 position) { position_ = position; }
    virtual bool IsActiveInHierarchy() const { return active_; }
    virtual void SetActive(bool active) { active_ = active; }

    // The components on this object, or null; each sets itself here when made.
    Collider* GetCollider() const { return collider_; }
    Rigidbody* GetRigidbody() const { return rigidbody_; }
    CollidableComponent* GetCollidableComponent() const { return collidable_; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CollidableComponent;

    std::string name_;
    Engine::Vector3 position_;
    bool active_ = true;
    Collider* collider_ = nullptr;
    Rigidbody* rigidbody_ = nullptr;
    CollidableComponent* collidable_ = nullptr;
};

}  // namespace kovra::Verivi2D::Physics
