#include "board/physics/Collider.h"

#include <cmath>

#include "board/physics/BasePhysicsSystem.h"
#include "board/physics/BodyTable.h"
#include "board/physics/CollidableComponent.h"
#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsBoard.h"
#include "board/physics/PhysicsManager.h"
#include "board/physics/PhysicsMath.h"
#include "board/physics/PhysicsMathInline.h"
#include "board/physics/PhysicsObject.h"
#include "board/physics/PhysicsPool.h"
#include "board/physics/Rigidbody.h"

namespace kovra::Verivi2D::Physics {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Cosine and sine of i * 90 degrees after the single-precision conversion (i * 90) * 0.017453292,
// as a correctly rounded float cos/sin gives them. Constants instead of calls: the tiny terms land
// in the wall contact point, and a library or a compile-time fold must not change them.
constexpr std::array<float, 4> kRimCos{1.0f, -4.37113883e-08f, -1.0f, 1.19248806e-08f};
constexpr std::array<float, 4> kRimSin{0.0f, 1.0f, -8.74227766e-08f, -1.0f};

// Exactly Dist(a, b) > reach, mostly without the square root: nearly every pair of a step is far
// apart. The squared distance s is the one Dist forms. When s > 2 reach^2 (reach^2 and its double
// are exact in double), sqrt(s) > 1.41 reach; for a normal positive reach the next float above it
// is below that, and correct rounding cannot bring the float root down past a representable
// number, so sqrtf(s) > reach. A subnormal reach is below sqrtf of any positive float, a reach of
// at most zero is below any root of s > 0, and a NaN or infinite reach or s never passes the
// shortcut. Everything else takes the full test.
bool IsFartherThan(Vector3 a, Vector3 b, float reach) {
    const float s = PhysicsMathInline::SqrMag(a - b);
    const double r = static_cast<double>(reach);
    if (static_cast<double>(s) > 2.0 * (r * r)) return true;
    return std::sqrt(s) > reach;
}

const PhysicsBoard* Board() {
    return PhysicsManager::Instance ? PhysicsManager::Instance->board() : nullptr;
}

}  // namespace

Collider::Collider(PhysicsObject& owner) : owner_(&owner) { owner.collider_ = this; }

Collider::~Collider() {
    OnDisable();
    if (PhysicsManager::Instance) PhysicsManager::Instance->ForgetCollider(this);
    if (owner_->collider_ == this) owner_->collider_ = nullptr;
}

void Collider::OnEnable() {
    if (rigidbodyOfObject == nullptr) rigidbodyOfObject = owner_->GetRigidbody();
    if (PhysicsManager::Instance) PhysicsManager::Instance->RegisterCollider(this);
}

void Collider::OnDisable() {
    if (PhysicsManager::Instance) PhysicsManager::Instance->DeregisterCollider(this);
}

bool Collider::FixedUpdateOfCollider() {
    if (RestsUnchanged()) {
        collisionInfos.clear();
        return false;
    }
    MakeCircleCast();
    rigidbodyOfObject->FixedUpdateReturns();
    DetectCollisionWithBorder();
    return true;
}

bool Collider::RestsUnchanged() const {
    const PhysicsManager* manager = PhysicsManager::Instance.get();
    if (manager == nullptr || manager->physicsSystem == nullptr) return false;
    const Rigidbody& body = *rigidbodyOfObject;
    // A wall test backs a body up along its last move: with no move both the offset along the
    // wall and the distance moved across it are zero (or NaN), their quotient is NaN and the body
    // is not placed. A move of -0 counts as none.
    return body.isDefault && !(body.CurrentKineticEnergy() > manager->physicsSystem->kineticEnergyNullValue) &&
           body.currentForce.magnitude <= 0.0f && body.positionChangeInEachFixedUpdate.x == 0.0f &&
           body.positionChangeInEachFixedUpdate.y == 0.0f && body.currentTouchingColliders.empty() &&
           body.currentTouchingBorders.empty();
}

void Collider::MakeCircleCast() {
    collisionInfos.clear();
    Rigidbody& body = *rigidbodyOfObject;
    nextPos = owner_->GetPosition() + body.positionChangeInEachFixedUpdate;
    PhysicsManager* manager = PhysicsManager::Instance.get();
    if (manager == nullptr || manager->board() == nullptr) return;
    // Every model hands the contacts to HandleDiscContacts, which passes over each contact of a
    // hitter at or below the rest energy and changes nothing else: the search of such a body
    // cannot change the step, and most bodies of a step rest once a break has spread.
    const BasePhysicsSystem* model = manager->physicsSystem;
    if (model != nullptr && !(body.CurrentKineticEnergy() > model->kineticEnergyNullValue)) return;
    const Vector3 predicted = nextPos;
    const float radius = colliderRadious;
    BodyTable& bodies = manager->BodiesForSearch();
    for (const std::uint32_t i : bodies.NotProvenApart(predicted, radius)) {
        const BodyTable::Entry& slot = bodies.entry(i);
        Collider* other = slot.collider;
        // A collider that was never enabled has no body to read; it is skipped whatever its flags.
        if (other == nullptr || other == this || !slot.hasBody) continue;
        // The skip tests are reads without effects, so their order cannot change which bodies
        // are met; the distance goes first because it turns away nearly every pair.
        if (IsFartherThan(bodies.predicted(i), predicted, bodies.radius(i) + radius)) continue;
        if (!slot.component->gameObject().IsActiveInHierarchy() || !other->isActive) continue;
        if (!body.CompareMomentumForCollision(*other)) continue;
        if (body.CheckIfColliderIsTouching(*other)) continue;
        collisionInfos.push_back(GetCollisionInfoOfColliders(*other));
    }
    if (!collisionInfos.empty()) body.OnCollisionWithObject(collisionInfos);
}

CollisionInfo* Collider::GetCollisionInfoOfColliders(Collider& other) {
    CollisionInfo* info = PhysicsPool::Instance->collisionInfoPool.GetEmptyCollisionInfo();
    info->collider = &other;
    info->isUsed = true;
    info->index = 0;
    const Vector3 position = owner_->GetPosition();
    const Vector3 otherPosition = other.gameObject().GetPosition();
    interSec = GetPointOfIntersection(position, position + rigidbodyOfObject->positionChangeInEachFixedUpdate,
                                      otherPosition, colliderRadious + other.colliderRadious);
    info->collisionPoint = otherPosition + PhysicsMathInline::Unit(interSec - otherPosition) * other.colliderRadious;
    info->colliderPos = interSec;
    info->collisionPointNormal = PhysicsMathInline::Unit(otherPosition - info->collisionPoint);
    return info;
}

Vector3 Collider::GetPointOfIntersection(Vector3 start, Vector3 end, Vector3 circleCentre, float radius) {
    Vector3 first;
    Vector3 second;
    const int count = FindLineCircleIntersections(circleCentre.x, circleCentre.y, radius, start, end, first, second);
    if (count == 1) return first;
    if (count == 2) return GetLinePoint(start, end, first, second);
    // The path misses the circle of summed radii: take the point of the path nearest to it.
    Vector3 kept = start;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i <= 20; ++i) {
        const Vector3 sample = PhysicsMath::Lerp(start, end, static_cast<float>(i) / 20.0f);
        const float gap = std::fabs(PhysicsMathInline::Dist(sample, circleCentre) - radius);
        if (gap < best) {
            best = gap;
            kept = sample;
        }
    }
    return kept;
}

int Collider::FindLineCircleIntersections(float cx, float cy, float radius, Vector3 point1, Vector3 point2,
                                          Vector3& intersection1, Vector3& intersection2) {
    dx = point2.x - point1.x;
    dy = point2.y - point1.y;
    A = dx * dx + dy * dy;
    B = 2.0f * ((point1.x - cx) * dx + (point1.y - cy) * dy);
    C = (point1.x - cx) * (point1.x - cx) + (point1.y - cy) * (point1.y - cy) - radius * radius;
    det = B * B + C * (A * -4.0f);
    if (static_cast<double>(A) <= 1e-7 || det < 0.0f) {
        intersection1 = NaNVector;
        intersection2 = NaNVector;
        return 0;
    }
    if (std::fabs(static_cast<double>(det)) < 1e-7) {
        t = B / (A * -2.0f);
        intersection1 = Vector3{point1.x + t * dx, point1.y + t * dy, 0.0f};
        intersection2 = NaNVector;
        return 1;
    }
    const double root = std::sqrt(static_cast<double>(det));
    const double twoA = static_cast<double>(2.0f * A);
    t = static_cast<float>((root - static_cast<double>(B)) / twoA);
    intersection1 = Vector3{point1.x + t * dx, point1.y + t * dy, 0.0f};
    t = static_cast<float>((-static_cast<double>(B) - root) / twoA);
    intersection2 = Vector3{point1.x + t * dx, point1.y + t * dy, 0.0f};
    return 2;
}

Vector3 Collider::GetLinePoint(Vector3 start, Vector3 end, Vector3 first, Vector3 second) const {
    const float span = PhysicsMathInline::Dist(start, end);
    const float e1 = std::fabs((PhysicsMathInline::Dist(start, first) + PhysicsMathInline::Dist(end, first)) - span);
    const float e2 = std::fabs((PhysicsMathInline::Dist(start, second) + PhysicsMathInline::Dist(end, second)) - span);
    return e1 < e2 ? first : second;
}

float Collider::GetDistanceBetweenTwoColliderGameobjects(Vector3 a, Vector3 b) const {
    return PhysicsMathInline::Dist(a, b);
}

bool Collider::CheckIfMyColliderIsTouchingThisCollider(const Collider& other) const {
    if (!other.gameObject().IsActiveInHierarchy() || !isActive || !other.isActive) return false;
    const float reach = ((other.colliderRadious + colliderRadious) + radiousOffset) + other.radiousOffset;
    return GetDistanceBetweenTwoColliderGameobjects(owner_->GetPosition(), other.gameObject().GetPosition()) <= reach;
}

bool Collider::CheckIfMyColliderIsTouchingThisBorder(int index) {
    if (index < 0 || index > 3) return false;
    ComputeCirclePoints(owner_->GetPosition() + rigidbodyOfObject->positionChangeInEachFixedUpdate);
    return IsBorderCrossed(index);
}

void Collider::DetectCollisionWithBorder() {
    if (!CheckIfObjectCollidesWithBorder()) return;
    const int index = GetCollisionPointIndex();
    const Vector3 position = owner_->GetPosition();
    const Vector3 ahead = position + rigidbodyOfObject->positionChangeInEachFixedUpdate;
    const PhysicsBoard& board = *Board();
    const float x = position.x;
    const float y = position.y;
    float newX = x;
    float newY = y;
    // Back onto the wall line along the line of motion; moving parallel to the wall divides by
    // zero, and the non-finite result leaves the body where it is.
    if (index == 0 || index == 2) {
        newX = index == 0 ? board.horizontalLimitsOfVerivi.y - colliderRadious
                          : board.horizontalLimitsOfVerivi.x + colliderRadious;
        newY = y + ((y - ahead.y) * (newX - x)) / (x - ahead.x);
    } else {
        newY = index == 1 ? board.verticalLimitsOfVerivi.y - colliderRadious
                          : board.verticalLimitsOfVerivi.x + colliderRadious;
        newX = x + ((x - ahead.x) * (newY - y)) / (y - ahead.y);
    }
    // The push-back may slide the body along the wall by up to a whole step, past a disc that
    // rests against the same wall; landing inside it would leave the two so deep in each other
    // that every later move of either is refused, and they would never leave the wall.
    if (!rigidbodyOfObject->WouldOverlapAnotherDisc(Vector3{newX, newY, 0.0f})) AssignPosition(newX, newY);
    CollisionInfo info = GetCollisionInfoWithBorderCollision();
    rigidbodyOfObject->OnCollisionWithBorder(info);
}

bool Collider::CheckIfObjectCollidesWithBorder() {
    Vector3 centre = owner_->GetPosition();
    if (isUpdateRigidbodyAccordingToLastFrameUpdate) centre = centre + rigidbodyOfObject->positionChangeInEachFixedUpdate;
    ComputeCirclePoints(centre);
    return CheckForCirclePoints();
}

bool Collider::CheckForCirclePoints() const { return GetCollisionPointIndex() >= 0; }

void Collider::AssignPosition(float x, float y) {
    if (PhysicsMathInline::IsFinite(x) && PhysicsMathInline::IsFinite(y)) owner_->SetPosition(Vector3{x, y, 0.0f});
}

int Collider::GetCollisionPointIndex() const {
    for (int i = 0; i < 4; ++i) {
        if (IsBorderCrossed(i)) return i;
    }
    return -1;
}

Vector3 Collider::GetCollisionPointWithBorder(int index) {
    const PhysicsBoard& board = *Board();
    Vector2& point = circlePoints[static_cast<std::size_t>(index)];
    switch (index) {
        case 0: point.x = board.horizontalLimitsOfVerivi.y; break;
        case 1: point.y = board.verticalLimitsOfVerivi.y; break;
        case 2: point.x = board.horizontalLimitsOfVerivi.x; break;
        default: point.y = board.verticalLimitsOfVerivi.x; break;
    }
    return Vector3{point.x, point.y, 0.0f};
}

Vector3 Collider::GetSurfaceNormal(int index) const {
    const Vector2 n = Board()->veriviNormals[static_cast<std::size_t>(index)];
    return Vector3{n.x, n.y, 0.0f};
}

CollisionInfo Collider::GetCollisionInfoWithBorderCollision() {
    CollisionInfo info;
    info.index = GetCollisionPointIndex();
    info.collisionPoint = GetCollisionPointWithBorder(info.index);
    info.collisionPointNormal = GetSurfaceNormal(info.index);
    return info;
}

void Collider::ComputeCirclePoints(Vector3 centre) {
    for (std::size_t i = 0; i < 4; ++i) {
        circlePoints[i] = Vector2{centre.x + kRimCos[i] * colliderRadious, centre.y + kRimSin[i] * colliderRadious};
    }
}

bool Collider::IsBorderCrossed(int index) const {
    const PhysicsBoard* board = Board();
    if (board == nullptr) return false;
    const Vector2 p = circlePoints[static_cast<std::size_t>(index)];
    switch (index) {
        case 0: return p.x >= board->horizontalLimitsOfVerivi.y;
        case 1: return p.y >= board->verticalLimitsOfVerivi.y;
        case 2: return p.x <= board->horizontalLimitsOfVerivi.x;
        case 3: return p.y <= board->verticalLimitsOfVerivi.x;
        default: return false;
    }
}

}  // namespace kovra::Verivi2D::Physics
