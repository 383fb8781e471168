/*
 * Turns pushes and contacts into changes of a body's force, energy and velocity, and from the
 * velocity works out where the body should go next. A push or a gain of energy starts the motion,
 * friction then cuts the force step by step, and the smoothed position is derived from the
 * velocity that results. Force and kinetic energy describe the same motion, so code that changes
 * one recomputes the other through the two conversion methods. Disc and wall contacts work on the
 * energy first and derive the force's magnitude from it.
 */
#include "board/physics/BasePhysicsSystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "board/physics/Collider.h"
#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsFeedback.h"
#include "board/physics/PhysicsManager.h"
#include "board/physics/PhysicsMath.h"
#include "board/physics/PhysicsMathInline.h"
#include "board/physics/PhysicsObject.h"
#include "board/physics/Rigidbody.h"
#include "board/physics/RoundValueHelperInline.h"
#include "engine/log/Debug.h"

namespace kovra::Verivi2D::Physics {

using Engine::Vector3;

namespace {

float Round(float v) { return RoundValueHelperInline::Round(v); }

// The shortest text that reads back as the same float, as the log lines print numbers.
std::string Text(float v) {
    // Room enough for the shortest form of any float; to_chars writes no terminating zero, so the
    // string is built from the end pointer it returns.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace

// The two limits passed in are ignored in favour of the asset's own. With limits 10 and 50, an
// amount of 0.25 gives 10 + 0.25 * 40 = 20, and an amount of 1.5 is clamped and gives 50.
float BasePhysicsSystem::GetStrikerApplyForce(float, float, float amount) {
    return strikerForceLowerLimit + PhysicsMath::Clamp01(amount) * (strikerForceUpperLimit - strikerForceLowerLimit);
}

void BasePhysicsSystem::AddStrikerForce(float force, Vector3 direction, Rigidbody& body) {
    body.AddForce(force, direction);
}

void BasePhysicsSystem::AddForce(float magnitude, Vector3 direction, Rigidbody& body) {
    // Collider::RestsUnchanged skips a body's step only while this flag is set, so it has to be
    // cleared before the body can move.
    body.isDefault = false;
    // Magnitude and direction are summed separately and the direction is not normalised here.
    // Friction comes after both sums because it points against the combined direction.
    body.currentForce.magnitude = body.currentForce.magnitude + magnitude;
    body.currentForce.direction = body.currentForce.direction + direction;
    body.currentForce = body.currentForce + CalculateStaticFriction(body);
    // Replaces the energy instead of adding to it: the force already contains what the body had
    // before the push.
    body.CurrentKineticEnergy(CalculateKineticEnergyFromForce(body.currentForce, body));
}

// The counterpart of AddForce for a gain given as energy. The gain is converted to a force along
// `direction`, and the cost of static friction is taken off both the energy and the force.
void BasePhysicsSystem::AddKineticEnergy(float energy, Vector3 direction, Rigidbody& body) {
    body.isDefault = false;
    body.CurrentKineticEnergy(body.CurrentKineticEnergy() + energy);
    body.colliderForce = Force(CalculateForceMagnitudeFromKineticEnergy(energy, body), direction);
    // Taken before colliderForce is merged in, so this friction opposes the direction the body had
    // before the hit, not the one it is about to get.
    const Force friction = CalculateStaticFriction(body);
    body.CurrentKineticEnergy(body.CurrentKineticEnergy() - Round(CalculateKineticEnergyFromForce(friction, body)));
    body.currentForce = (body.currentForce + body.colliderForce) + friction;
    body.linearVelocity = RoundValueHelperInline::Round(CalculateLinearVelocity(body.currentForce, body));
}

void BasePhysicsSystem::CalculateAndAddFriction(Rigidbody& body) {
    // The friction factor is looked up from the velocity of the previous update, so this must run
    // before linearVelocity is overwritten below. Velocity and energy are then both derived from
    // the reduced force.
    body.currentForce = body.currentForce + CalculateDynamicFriction(body);
    body.linearVelocity = RoundValueHelperInline::Round(CalculateLinearVelocity(body.currentForce, body));
    body.CurrentKineticEnergy(CalculateKineticEnergyFromForce(body.currentForce, body));
}

void BasePhysicsSystem::CalculateFinalPosition(Rigidbody& body) {
    // A critically damped smoothing toward position + velocity, without a speed limit.
    const float dt = PhysicsManager::FixedDeltaTime();
    // omega and e depend on the body's smoothing factor alone: three dependent divisions made
    // again only when the factor changes (a NaN factor never compares equal, so it is never kept).
    Rigidbody::SmoothingConstants& k = body.smoothingConstants;
    if (!(k.smoothingFactor == body.smoothingFactor)) {
        // With a step of 0.02 and a factor of 0.5 the smoothing time is 0.04, omega is 50, x is 1
        // and e is 1 / 2.715, about 0.368. The floor of 0.0001 keeps omega finite for very large
        // factors. The step length is not part of the cache key, so the cached pair relies on it
        // staying constant.
        const float requested = dt / body.smoothingFactor;
        const float smoothTime = 0.0001f > requested ? 0.0001f : requested;
        k.omega = 2.0f / smoothTime;
        const float x = k.omega * dt;
        k.e = 1.0f / (((1.0f + x) + x * (x * 0.48f)) + x * (x * (x * 0.235f)));
        k.smoothingFactor = body.smoothingFactor;
    }
    const float omega = k.omega;
    const float e = k.e;
    const Vector3 current = body.gameObject().GetPosition();
    // The velocity is added whole, not multiplied by dt: it acts as the offset to aim for, and the
    // smoothing decides how much of it this step covers.
    const Vector3 target = current + body.linearVelocity;
    const Vector3 change = current - target;
    const Vector3 shiftedTarget = current - change;
    Vector3& w = body.smoothingVelocity;
    const Vector3 temp{(w.x + omega * change.x) * dt, (w.y + omega * change.y) * dt, (w.z + omega * change.z) * dt};
    w = Vector3{(w.x - omega * temp.x) * e, (w.y - omega * temp.y) * e, (w.z - omega * temp.z) * e};
    Vector3 out{shiftedTarget.x + (change.x + temp.x) * e, shiftedTarget.y + (change.y + temp.y) * e,
                shiftedTarget.z + (change.z + temp.z) * e};
    // A positive product means the result lies beyond the target as seen from the current
    // position. It is pulled back to the target and the carried speed dropped, so that the next
    // step does not overshoot again.
    if (PhysicsMathInline::Dot(target - current, out - target) > 0.0f) {
        out = target;
        w = Vector3::zero();
    }
    // The result is only stored; the body itself is not moved here.
    body.finalPosition = out;
}

// Despite the name, the result is a fraction. The curve is read at the relative mass difference: 0
// for equal masses, 0.5 for a hitter of 2 against 1, negative when the other body is heavier.
// Clamping caps the share at percentageEnergyTransferDuringCollision.
float BasePhysicsSystem::GetEnergyTransferPercentage(Rigidbody& hitter, Rigidbody& other) {
    const float share = energyTransferCurve.Evaluate((hitter.mass - other.mass) / hitter.mass);
    return PhysicsMath::Clamp01(share) * percentageEnergyTransferDuringCollision;
}

Force BasePhysicsSystem::CalculateDynamicFriction(Rigidbody& body) {
    const float factor =
        PhysicsManager::Instance->GetDynamicFrictionCurveFactor(PhysicsMathInline::Len(body.linearVelocity), body.isStriker);
    body.dynamicFrictionForce.magnitude = (body.gravity * (body.mass * body.coefficientOfDynamicFriction)) * factor;
    body.dynamicFrictionForce.direction = -body.currentForce.direction;
    return body.dynamicFrictionForce;
}

// Unlike dynamic friction, this does not depend on speed. The result is also kept in the body, and
// its direction is the reverse of currentForce at the time of the call.
Force BasePhysicsSystem::CalculateStaticFriction(Rigidbody& body) {
    body.staticFrictionForce.magnitude = body.gravity * (body.mass * body.coefficientOfStaticFriction);
    body.staticFrictionForce.direction = -body.currentForce.direction;
    return body.staticFrictionForce;
}

float BasePhysicsSystem::CalculateKineticEnergyFromForce(const Force& force, Rigidbody& body) {
    const float dt = PhysicsManager::FixedDeltaTime();
    return dt * (((force.magnitude * dt) / body.mass) * (force.magnitude * 0.5f));
}

// The energy must not be negative: with a positive mass the root would be NaN and spread into the
// force.
float BasePhysicsSystem::CalculateForceMagnitudeFromKineticEnergy(float energy, Rigidbody& body) {
    return (body.mass * std::sqrt((energy + energy) / body.mass)) / PhysicsManager::FixedDeltaTime();
}

// The direction is used at its full length, so one longer than a unit vector raises the velocity
// in proportion.
Vector3 BasePhysicsSystem::CalculateLinearVelocity(const Force& force, Rigidbody& body) {
    const float dt = PhysicsManager::FixedDeltaTime();
    return Vector3{((force.direction.x * force.magnitude) * dt) / body.mass,
                   ((force.direction.y * force.magnitude) * dt) / body.mass,
                   ((force.direction.z * force.magnitude) * dt) / body.mass};
}

float BasePhysicsSystem::GetAdditionalEnergyTransfer(float energy, Rigidbody&) {
    return percentageAdditionalEnergyToTransfer * energy;
}

void BasePhysicsSystem::OnCollisionWithObject(std::vector<CollisionInfo*>& collisionInfos, Rigidbody& hitter) {
    HandleDiscContacts(collisionInfos, hitter, true, true);
}

// Works through the contacts in sorted order, each one drawing on the energy the previous ones
// left. Every record needs a collider with a body, which the contact search ensures by skipping
// slots without one.
void BasePhysicsSystem::HandleDiscContacts(std::vector<CollisionInfo*>& collisionInfos, Rigidbody& hitter,
                                           bool useEnergyShare, bool playSound) {
    const std::size_t count = collisionInfos.size();
    hitter.SortCollisionInfoList(collisionInfos);
    PhysicsManager& manager = *PhysicsManager::Instance.get();
    for (std::size_t i = 0; i < count; ++i) {
        CollisionInfo& record = *collisionInfos[i];
        Rigidbody& other = *record.collider->rigidbodyOfObject;
        // Tested per contact because the hitter may run out of energy partway through the list;
        // skipping rather than returning lets the records still be released at the end.
        if (!(hitter.CurrentKineticEnergy() > kineticEnergyNullValue)) continue;
        hitter.collisionPoint = record.collisionPoint;
        hitter.colliderPoint = record.colliderPos;
        // Points from the hitter's centre at the moment of touch to the contact point, so the
        // angle to its direction of travel is 0 for a head-on hit and grows for a glancing one.
        const Vector3 contact = PhysicsMathInline::Unit(hitter.collisionPoint - hitter.colliderPoint);
        const float angle = PhysicsMath::AngleDeg(contact, hitter.currentForce.direction);
        const float factor = manager.GetMomentumTransferFactor(angle);
        const float transfer = useEnergyShare
            ? Round((GetEnergyTransferPercentage(hitter, other) * factor) * hitter.CurrentKineticEnergy())
            : Round(factor * hitter.CurrentKineticEnergy());
        if (hitter.isDebug) {
            Engine::Debug::Log("Log For : " + hitter.gameObject().name());
            Engine::Debug::Log("Contact angle : " + Text(angle) + "   , Transfer magnitude : " + Text(factor));
        }
        const Vector3 otherPosition = other.gameObject().GetPosition();
        // The push runs from the contact point to the other disc's centre, whatever way the hitter
        // was travelling.
        hitter.colliderKinForce = Force(Round(CalculateForceMagnitudeFromKineticEnergy(transfer, hitter)),
                                        PhysicsMathInline::Unit(otherPosition - hitter.collisionPoint));
        if (hitter.isDebug) Engine::Debug::Log("Current Kinetic Energy : " + Text(hitter.CurrentKineticEnergy()));
        hitter.inertialForce = Force(
            hitter.colliderKinForce.magnitude * manager.GetInertialForcePercentage(hitter.mass, hitter.isStriker),
            -hitter.colliderKinForce.direction);
        // Must be read before AddKineticEnergy, which changes the other body's energy.
        const bool otherAtRest = !(other.CurrentKineticEnergy() > kineticEnergyNullValue);
        other.AddKineticEnergy(transfer, hitter.colliderKinForce.direction);
        const float before = hitter.CurrentKineticEnergy();
        // Based on the energy before the transfer and added back after the loss, so it is not
        // reduced by it. With energy 10, transfer 2, loss 15 and no extra, 8 - 1.2 = 6.8 remains.
        const float additional = Round(GetAdditionalEnergyTransfer(hitter.CurrentKineticEnergy(), hitter));
        hitter.CurrentKineticEnergy(hitter.CurrentKineticEnergy() - transfer);
        hitter.CurrentKineticEnergy(hitter.CurrentKineticEnergy() +
                                    (hitter.CurrentKineticEnergy() * collisionEnergyLossPercentage) / -100.0f);
        hitter.CurrentKineticEnergy(additional + hitter.CurrentKineticEnergy());
        // A hitter held against a resting disc (its last move was refused) that, at its last few
        // thousandths of energy, hands nothing on and whose loss rounds away is left as it was:
        // neither body would ever change, the same contact would come in every step and the shot
        // would never come to rest.
        if (otherAtRest && hitter.lastMoveRefused && transfer == 0.0f && !(hitter.CurrentKineticEnergy() < before))
            hitter.CurrentKineticEnergy(0.0f);
        // The subtraction serves to turn the hitter's direction; the magnitude it yields is
        // replaced on the next line by the one that matches the remaining energy.
        hitter.currentForce = (hitter.currentForce - hitter.colliderKinForce) - hitter.inertialForce;
        hitter.currentForce.magnitude = CalculateForceMagnitudeFromKineticEnergy(hitter.CurrentKineticEnergy(), hitter);
        // Recorded on both bodies; a body with an entry here is not treated as resting by
        // Collider::RestsUnchanged.
        hitter.currentTouchingColliders.push_back(record.collider);
        other.currentTouchingColliders.push_back(hitter.myCollider);
        if (hitter.isDebug) {
            Engine::Debug::Log("Transfered Energy : " + Text(transfer) + "  to : " + other.gameObject().name());
            Engine::Debug::Log("Remaining Energy : " + Text(hitter.CurrentKineticEnergy()));
        }
        hitter.RotateObject();
        if (playSound && manager.feedback() != nullptr) manager.feedback()->PlayPuckPuckImpact();
    }
    // Releases the records of skipped contacts too, and only after the last of them has been read.
    for (CollisionInfo* record : collisionInfos) record->isUsed = false;
}

void BasePhysicsSystem::OnCollisionWithBorder(CollisionInfo& collisionInfo, Rigidbody& body) {
    auto& borders = body.currentTouchingBorders;
    // A wall already listed is ignored, so a body that stays at it for several steps is reflected
    // and charged the energy loss once.
    if (std::find(borders.begin(), borders.end(), collisionInfo.index) != borders.end()) return;
    if (body.currentForce.magnitude <= 0.0f && !(body.CurrentKineticEnergy() > kineticEnergyNullValue)) return;
    body.CurrentKineticEnergy(body.CurrentKineticEnergy() +
                              (body.CurrentKineticEnergy() * collisionEnergyLossPercentage) / -100.0f);
    body.currentForce.magnitude = Round(CalculateForceMagnitudeFromKineticEnergy(body.CurrentKineticEnergy(), body));
    borders.push_back(collisionInfo.index);
    const Vector3 d = body.currentForce.direction;
    const Vector3 n = collisionInfo.collisionPointNormal;
    // Mirrors the direction at the wall, which needs a normal of unit length but not a particular
    // sign. For d = (0.6, 0.8) and n = (0, -1) the product is -0.8, and d + n * 1.6 gives (0.6,
    // -0.8).
    body.currentForce.direction = PhysicsMathInline::Unit(d + n * (PhysicsMathInline::Dot(d, n) * -2.0f));
    // The smoothing speed keeps its length but follows the new direction; left as it was, it would
    // keep carrying the body toward the wall in CalculateFinalPosition.
    body.smoothingVelocity = body.currentForce.direction * PhysicsMathInline::Len(body.smoothingVelocity);
    body.RemoveColliders();
    body.RotateObject();
    PhysicsFeedback* feedback = PhysicsManager::Instance->feedback();
    if (feedback != nullptr) feedback->PlayPuckWallImpact();
}

}  // namespace kovra::Verivi2D::Physics
