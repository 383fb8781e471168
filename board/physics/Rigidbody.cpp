/*
 * Carries one disc through its part of the fixed step: it drops contacts that have ended, lets the
 * active model apply friction and work out a new position, then moves the disc or holds it in
 * place if it would overlap another. Kinetic energy picks the path: above the model's rest value
 * the disc moves, otherwise it is reset to rest. The formulas belong to the model the manager
 * points to at that moment, so the manager and its model must exist before the disc is enabled or
 * stepped.
 */
#include "board/physics/Rigidbody.h"

#include <algorithm>
#include <array>

#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/BodyTable.h"
#include "board/physics/CollidableComponent.h"
#include "board/physics/Collider.h"
#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsBoard.h"
#include "board/physics/PhysicsFeedback.h"
#include "board/physics/PhysicsManager.h"
#include "board/physics/PhysicsMath.h"
#include "board/physics/PhysicsMathInline.h"
#include "board/physics/PhysicsObject.h"
#include "board/physics/RoundValueHelperInline.h"

namespace kovra::Verivi2D::Physics {

using Engine::Vector3;

Rigidbody::Rigidbody(PhysicsObject& owner) : owner_(&owner) { owner.rigidbody_ = this; }

Rigidbody::~Rigidbody() {
    // A later body on the same object may have taken this pointer over, so it is cleared only
    // while it still names this one.
    if (owner_->rigidbody_ == this) owner_->rigidbody_ = nullptr;
}

BasePhysicsSystem& Rigidbody::Model() { return *PhysicsManager::Instance.get()->physicsSystem; }

void Rigidbody::OnEnable() {
    // An already assigned collider is kept. Otherwise the collider must be on the object by now,
    // because the step uses myCollider without a null test.
    if (myCollider == nullptr) myCollider = owner_->GetCollider();
    InitializePhysicsSystemValues();
}

void Rigidbody::InitializePhysicsSystemValues() {
    mass = isStriker ? Model().strikerMass : Model().puckMass;
}

void Rigidbody::CurrentKineticEnergy(float value) {
    currentKineticEnergy = value > Model().kineticEnergyNullValue ? RoundValueHelperInline::Round(value) : 0.0f;
}

void Rigidbody::AddForce(float magnitude, Vector3 direction) { Model().AddForce(magnitude, direction, *this); }

void Rigidbody::AddKineticEnergy(float energy, Vector3 direction) {
    Model().AddKineticEnergy(energy, direction, *this);
}

void Rigidbody::OnCollisionWithObject(std::vector<CollisionInfo*>& collisionInfos) {
    Model().OnCollisionWithObject(collisionInfos, *this);
}

void Rigidbody::OnCollisionWithBorder(CollisionInfo& collisionInfo) {
    Model().OnCollisionWithBorder(collisionInfo, *this);
}

float Rigidbody::GetMomentum() const { return mass * PhysicsMathInline::Len(linearVelocity); }

void Rigidbody::ResetToDefault() {
    // Whatever sets the body in motion has to clear isDefault, or this return would keep the old
    // speed and contacts.
    if (isDefault) return;
    isDefault = true;
    positionChangeInEachFixedUpdate = Vector3::zero();
    smoothingVelocity = Vector3::zero();
    linearVelocity = Vector3::zero();
    currentForce.magnitude = 0.0f;
    currentForce.direction = Vector3::zero();
    currentKineticEnergy = 0.0f;
    staticFrictionForce = Force();
    dynamicFrictionForce = Force();
    collisionPoint = Vector3::zero();
    colliderPoint = Vector3::zero();
    currentTouchingBorders.clear();
    // Clears this side only; other bodies still list this collider until their own contact update
    // or RemoveColliders takes it out.
    currentTouchingColliders.clear();
    lastMoveRefused = false;
}

void Rigidbody::RotateObject() {
    PhysicsFeedback* feedback = PhysicsManager::Instance->feedback();
    if (feedback != nullptr) feedback->RotateObject(*this);
}

// Ended contacts go first, so the friction and the move start from lists of borders and colliders
// that still touch.
void Rigidbody::FixedUpdateReturns() {
    UpdateCurrentCollisionState();
    UpdateCurrentCollisionWithBorderState();
    UpdateForce();
}

void Rigidbody::UpdateForce() {
    if (currentKineticEnergy > Model().kineticEnergyNullValue) {
        // The energy is not tested again after friction: a disc that friction brings down to the
        // rest value still makes this move and is reset in the next step.
        Model().CalculateAndAddFriction(*this);
        MoveObject();
    } else {
        ResetToDefault();
    }
}

void Rigidbody::MoveObject() {
    Model().CalculateFinalPosition(*this);
    finalPosition = RoundValueHelperInline::Round(finalPosition);
    // Must come before SetPosition, or the difference would be zero. It is stored even if the move
    // is then refused.
    positionChangeInEachFixedUpdate = finalPosition - owner_->GetPosition();
    lastMoveRefused = WouldOverlapAnotherDisc(finalPosition);
    if (!lastMoveRefused) {
        owner_->SetPosition(finalPosition);
    } else {
        // A refused disc keeps its position, energy and linear velocity; only the smoothing starts
        // afresh.
        smoothingVelocity = Vector3::zero();
    }
}

bool Rigidbody::WouldOverlapAnotherDisc(Vector3 target) {
    PhysicsManager* manager = PhysicsManager::Instance.get();
    // An inactive collider or a manager without a board blocks nothing, so the move goes ahead.
    if (!myCollider->isActive || manager->board() == nullptr) return false;
    const float radius = myCollider->colliderRadious;
    BodyTable& bodies = manager->BodiesForSearch();
    for (const std::uint32_t i : bodies.Overlapping(target, radius)) {
        const BodyTable::Entry& slot = bodies.entry(i);
        const Collider* other = slot.collider;
        if (other == nullptr || other == myCollider) continue;
        // Both the object and its collider must be active; a disc switched off in either way does
        // not block the move.
        if (slot.component->gameObject().IsActiveInHierarchy() && other->isActive) return true;
    }
    return false;
}

bool Rigidbody::CompareMomentumForCollision(const Collider& other) const {
    // Equal momenta count as true from both sides: 2.0 against 2.0 gives true for each body, while
    // 2.0 against 3.0 gives false.
    return !(other.rigidbodyOfObject->GetMomentum() > GetMomentum());
}

bool Rigidbody::CheckIfColliderIsTouching(const Collider& other) const {
    return std::find(currentTouchingColliders.begin(), currentTouchingColliders.end(), &other) !=
           currentTouchingColliders.end();
}

void Rigidbody::UpdateCurrentCollisionState() {
    // Runs from the back so that an erase shifts only entries already checked. The test reads i
    // before lowering it, so three entries visit 2, 1, 0 and the unsigned index ends the loop
    // without wrapping.
    for (std::size_t i = currentTouchingColliders.size(); i-- > 0;) {
        if (!myCollider->CheckIfMyColliderIsTouchingThisCollider(*currentTouchingColliders[i])) {
            currentTouchingColliders.erase(currentTouchingColliders.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Rigidbody::UpdateCurrentCollisionWithBorderState() {
    for (std::size_t i = currentTouchingBorders.size(); i-- > 0;) {
        if (!myCollider->CheckIfMyColliderIsTouchingThisBorder(currentTouchingBorders[i])) {
            currentTouchingBorders.erase(currentTouchingBorders.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Breaks each contact on both sides. This body's own list is cleared last because the loop is
// still reading it.
void Rigidbody::RemoveColliders() {
    for (Collider* other : currentTouchingColliders) {
        auto& theirs = other->rigidbodyOfObject->currentTouchingColliders;
        theirs.erase(std::remove(theirs.begin(), theirs.end(), myCollider), theirs.end());
    }
    currentTouchingColliders.clear();
}

std::vector<CollisionInfo*>& Rigidbody::SortCollisionInfoList(std::vector<CollisionInfo*>& collisionInfos) const {
    const Vector3 position = owner_->GetPosition();
    // A body meets a handful of discs in a step; only a longer list takes memory from the heap.
    std::array<float, 16> nearby;
    std::vector<float> many;
    float* angles = nearby.data();
    if (collisionInfos.size() > nearby.size()) {
        many.resize(collisionInfos.size());
        angles = many.data();
    }
    for (std::size_t i = 0; i < collisionInfos.size(); ++i) {
        // Angles are worked out once and then moved along with their records. A zero force
        // direction makes them all 0, which leaves the contacts in the order found.
        angles[i] = PhysicsMath::AngleDeg(currentForce.direction,
                                          PhysicsMathInline::Unit(collisionInfos[i]->collisionPoint - position));
    }
    // Insertion sort: stable, and the lists are a handful of contacts.
    for (std::size_t i = 1; i < collisionInfos.size(); ++i) {
        CollisionInfo* info = collisionInfos[i];
        const float angle = angles[i];
        std::size_t j = i;
        // The strict comparison keeps ties in order: angles 30, 10, 10 for contacts A, B, C end as
        // B, C, A, since C stops behind B.
        for (; j > 0 && angles[j - 1] > angle; --j) {
            collisionInfos[j] = collisionInfos[j - 1];
            angles[j] = angles[j - 1];
        }
        collisionInfos[j] = info;
        angles[j] = angle;
    }
    return collisionInfos;
}

}  // namespace kovra::Verivi2D::Physics
