/*
 * Runs the fixed step over the registered colliders and answers curve lookups for the active
 * physics system. Each step sorts the colliders into a fixed order, reads the board's bodies into
 * a table, lets each collider act in turn while the table is kept current, and then tests whether
 * the shot has broken the rack. Colliders may leave during a step: their places in the order are
 * blanked rather than erased.
 */
#include "board/physics/PhysicsManager.h"

#include <algorithm>

#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/Collider.h"
#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsMath.h"
#include "board/physics/Rigidbody.h"
#include "engine/log/Debug.h"

namespace kovra::Verivi2D::Physics {

std::vector<std::pair<int, std::function<void()>>> PhysicsManager::onFixedUpdate_;
int PhysicsManager::nextToken_ = 1;

PhysicsManager::PhysicsManager() {
    // A failed check is remembered and logged, but construction carries on.
    floatEnvironmentSound_ = FloatPolicy::CheckEnvironment();
    if (!floatEnvironmentSound_) {
        Engine::Debug::LogError("Physics: floating-point environment is not round-to-nearest with subnormals");
    }
}

PhysicsManager::~PhysicsManager() = default;

int PhysicsManager::SubscribeOnFixedUpdate(std::function<void()> handler) {
    const int token = nextToken_++;
    onFixedUpdate_.emplace_back(token, std::move(handler));
    return token;
}

void PhysicsManager::UnsubscribeOnFixedUpdate(int token) {
    onFixedUpdate_.erase(std::remove_if(onFixedUpdate_.begin(), onFixedUpdate_.end(),
                                        [token](const auto& entry) { return entry.first == token; }),
                         onFixedUpdate_.end());
}

void PhysicsManager::RaiseOnFixedUpdate() {
    // Iterating over a copy lets a handler subscribe or unsubscribe without invalidating the loop.
    // A handler removed during the round still runs in it, and one added waits for the next.
    const auto handlers = onFixedUpdate_;
    for (const auto& entry : handlers) entry.second();
}

void PhysicsManager::RegisterCollider(Collider* collider) { colliderLoops.push_back(collider); }

void PhysicsManager::DeregisterCollider(Collider* collider) {
    const auto it = std::find(colliderLoops.begin(), colliderLoops.end(), collider);
    if (it != colliderLoops.end()) colliderLoops.erase(it);
    // One call undoes one registration. Only when no other remains are the collider's places in
    // the running step set to null; erasing them would shift later bodies and make the loop skip
    // one.
    if (std::find(colliderLoops.begin(), colliderLoops.end(), collider) == colliderLoops.end()) {
        std::replace(stepOrder_.begin(), stepOrder_.end(), collider, static_cast<Collider*>(nullptr));
    }
}

// Clears the pointers to this collider held by other bodies' touching lists, the step order and
// the body table. The registration itself is left alone, as that is DeregisterCollider's part.
void PhysicsManager::ForgetCollider(Collider* collider) {
    for (Collider* other : colliderLoops) {
        if (other == nullptr || other->rigidbodyOfObject == nullptr) continue;
        auto& touching = other->rigidbodyOfObject->currentTouchingColliders;
        touching.erase(std::remove(touching.begin(), touching.end(), collider), touching.end());
    }
    std::replace(stepOrder_.begin(), stepOrder_.end(), collider, static_cast<Collider*>(nullptr));
    bodies_.Forget(collider);
}

void PhysicsManager::BuildStepOrder() {
    stepOrder_.assign(colliderLoops.begin(), colliderLoops.end());
    // Coins come before strikers, then lower stepIndex first, so registration order decides only
    // between equals. Striker 0, coin 2, coin 1 becomes coin 1, coin 2, striker 0. Each registered
    // collider needs its rigidbody set by now.
    const auto before = [](const Collider* a, const Collider* b) {
        const bool aStriker = a->rigidbodyOfObject->isStriker;
        const bool bStriker = b->rigidbodyOfObject->isStriker;
        if (aStriker != bStriker) return !aStriker;
        return a->stepIndex < b->stepIndex;
    };
    // Insertion sort: stable, and linear on the already ordered list of most steps.
    for (std::size_t i = 1; i < stepOrder_.size(); ++i) {
        Collider* c = stepOrder_[i];
        std::size_t j = i;
        for (; j > 0 && before(c, stepOrder_[j - 1]); --j) stepOrder_[j] = stepOrder_[j - 1];
        stepOrder_[j] = c;
    }
}

void PhysicsManager::FixedUpdate() {
    // The order is a snapshot, so a collider registered during the step first acts in the next
    // one.
    BuildStepOrder();
    if (board_ != nullptr) bodies_.Rebuild(*board_);
    stepping_ = board_ != nullptr;
    const std::size_t count = stepOrder_.size();
    for (std::size_t i = 0; i < count && i < stepOrder_.size(); ++i) {
        Collider* collider = stepOrder_[i];
        if (collider == nullptr) continue;
        // A body whose part changed nothing keeps the slot it was read into.
        if (collider->FixedUpdateOfCollider() && stepping_) bodies_.Refresh(*collider);
    }
    stepping_ = false;
    stepOrder_.clear();
    RunBreakTest();
}

BodyTable& PhysicsManager::BodiesForSearch() {
    // During a step the table is kept current body by body; outside one nothing maintains it, so
    // it is rebuilt for each request.
    if (!stepping_ && board_ != nullptr) bodies_.Rebuild(*board_);
    return bodies_;
}

void PhysicsManager::OnStrikerHit() {
    // Each hit restarts the count, so the break test waits the full number of steps again.
    shotRunning_ = true;
    stepsSinceHit_ = 0;
}

void PhysicsManager::RunBreakTest() {
    if (!shotRunning_) return;
    ++stepsSinceHit_;
    if (stepsSinceHit_ < kBreakTestSteps || physicsSystem == nullptr) return;
    const float rest = physicsSystem->kineticEnergyNullValue;
    bool strikerMoving = false;
    bool coinMoving = false;
    for (const Collider* collider : colliderLoops) {
        const Rigidbody& body = *collider->rigidbodyOfObject;
        // Written as a negated comparison so that a NaN energy counts as resting.
        if (!(body.CurrentKineticEnergy() > rest)) continue;
        (body.isStriker ? strikerMoving : coinMoving) = true;
    }
    // The break is recognised when the striker rests while a coin still moves. If both move, the
    // test stays open and is repeated after the next step.
    if (!strikerMoving && coinMoving) isBreakHappened = true;
    // The shot's test is over once decided or once everything rests.
    if (isBreakHappened || (!strikerMoving && !coinMoving)) shotRunning_ = false;
}

float PhysicsManager::GetDynamicFrictionCurveFactor(float speed, bool isStriker) const {
    const BasePhysicsSystem& m = *physicsSystem;
    const float max = isStriker ? m.maxVelocityMagnitude : m.maxVelocityMagnitudePuck;
    return m.dynamicFrictionCurve.Evaluate(PhysicsMath::Ratio(speed, max));
}

float PhysicsManager::GetMomentumTransferFactor(float angle) const {
    // Maps 0 degrees to 1 and 90 degrees to 0, so 45 reads the curve at 0.5. Angles above 90 clamp
    // to 0.
    return physicsSystem->momentumTransferCurve.Evaluate(PhysicsMath::Clamp01((angle - 90.0f) / -90.0f));
}

float PhysicsManager::GetInertialForcePercentage(float mass, bool isStriker) const {
    const BasePhysicsSystem& m = *physicsSystem;
    const Engine::AnimationCurve& curve = isStriker ? m.strikerInertialForcePercentageCurve : m.inertialForcePercentageCurve;
    // Coins and strikers have separate curves but share one mass scale, maxMassValue.
    return curve.Evaluate(PhysicsMath::Ratio(mass, m.maxMassValue));
}

}  // namespace kovra::Verivi2D::Physics
