#pragma once

namespace kovra::Verivi2D::Physics {

class Collider;
class PhysicsBoard;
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
    friend class PhysicsBoard;

    PhysicsObject* owner_;
    // The board whose list holds this body; null while none does. The board clears it when it goes.
    PhysicsBoard* listedOn_ = nullptr;
};

}  // namespace kovra::Verivi2D::Physics
