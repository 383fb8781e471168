#pragma once

namespace kovra::Verivi2D::Physics {

class Collider;
class PhysicsObject;

// Makes a body visible to the others' contact search; the board lists these.
class CollidableComponent {
public:
    // Takes the collider already on `owner` and links itself to it.
    explicit CollidableComponent(PhysicsObject& owner);
    ~CollidableComponent();
    CollidableComponent(const CollidableComponent&) = delete;
    CollidableComponent& operator=(const CollidableComponent&) = delete;

    PhysicsObject& gameObject() const { return *owner_; }

    Collider* myCustomCollider = nullptr;

private:
    PhysicsObject* owner_;
};

}  // namespace kovra::Verivi2D::Physics
