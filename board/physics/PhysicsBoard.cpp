/*
 * Keeps the board's list and each component's listedOn_ pointer in agreement, so that either side
 * can go first without leaving a dangling pointer in the other.
 */
#include "board/physics/PhysicsBoard.h"

#include <algorithm>

#include "board/physics/CollidableComponent.h"
#include "board/physics/PhysicsManager.h"

namespace kovra::Verivi2D::Physics {

PhysicsBoard::~PhysicsBoard() {
    for (CollidableComponent* component : collidableComponents) {
        if (component != nullptr && component->listedOn_ == this) component->listedOn_ = nullptr;
    }
    if (PhysicsManager::Instance && PhysicsManager::Instance->board() == this) PhysicsManager::Instance->SetBoard(nullptr);
}

void PhysicsBoard::AddCollidable(CollidableComponent* component) {
    // Leaving the old board comes first, since that removal clears listedOn_. A repeated add to
    // the same board appends a second entry.
    if (component->listedOn_ != nullptr && component->listedOn_ != this) component->listedOn_->RemoveCollidable(component);
    component->listedOn_ = this;
    collidableComponents.push_back(component);
}

void PhysicsBoard::RemoveCollidable(CollidableComponent* component) {
    // Erases every entry of the component, so duplicates go too; an unlisted component leaves the
    // list unchanged.
    collidableComponents.erase(std::remove(collidableComponents.begin(), collidableComponents.end(), component),
                               collidableComponents.end());
    if (component->listedOn_ == this) component->listedOn_ = nullptr;
}

}  // namespace kovra::Verivi2D::Physics
