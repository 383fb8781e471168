#include "board/physics/CollidableComponent.h"

#include <algorithm>

#include "board/physics/Collider.h"
#include "board/physics/PhysicsBoard.h"
#include "board/physics/PhysicsManager.h"
#include "board/physics/PhysicsObject.h"

namespace kovra::Verivi2D::Physics {

CollidableComponent::CollidableComponent(PhysicsObject& owner) : owner_(&owner) {
    owner.collidable_ = this;
    if (myCustomCollider == nullptr) myCustomCollider = owner.GetCollider();
    if (myCustomCollider != nullptr) myCustomCollider->collidableComponent = this;
}

CollidableComponent::~CollidableComponent() {
    // A destroyed body must not stay in the board's list, where the next contact search would
    // read it.
    if (PhysicsManager::Instance != nullptr && PhysicsManager::Instance->board() != nullptr) {
        auto& list = PhysicsManager::Instance->board()->collidableComponents;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    if (myCustomCollider != nullptr && myCustomCollider->collidableComponent == this) {
        myCustomCollider->collidableComponent = nullptr;
    }
    if (owner_->collidable_ == this) owner_->collidable_ = nullptr;
}

}  // namespace kovra::Verivi2D::Physics
