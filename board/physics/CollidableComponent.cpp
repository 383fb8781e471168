#include "board/physics/CollidableComponent.h"

#include "board/physics/Collider.h"
#include "board/physics/PhysicsBoard.h"
#include "board/physics/PhysicsObject.h"

namespace kovra::Verivi2D::Physics {

CollidableComponent::CollidableComponent(PhysicsObject& owner) : owner_(&owner) {
    owner.collidable_ = this;
    if (myCustomCollider == nullptr) myCustomCollider = owner.GetCollider();
    if (myCustomCollider != nullptr) myCustomCollider->collidableComponent = this;
}

CollidableComponent::~CollidableComponent() {
    // A destroyed body must not stay in the list of the board that holds it, where the next
    // contact search would read it; the board in the physics manager may be another one by now.
    if (listedOn_ != nullptr) listedOn_->RemoveCollidable(this);
    if (myCustomCollider != nullptr && myCustomCollider->collidableComponent == this) {
        myCustomCollider->collidableComponent = nullptr;
    }
    if (owner_->collidable_ == this) owner_->collidable_ = nullptr;
}

}  // namespace kovra::Verivi2D::Physics
