#pragma once

#include <array>
#include <limits>
#include <vector>

#include "board/physics/CollisionInfo.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace kovra::Verivi2D::Physics {

class CollidableComponent;
class PhysicsObject;
class Rigidbody;

// The circle of a disc body, and the body's contact search and wall test. Detection is discrete
// and predictive: the last displacement is taken as the next one.
class Collider {
public:
    explicit Collider(PhysicsObject& owner);
    ~Collider();
    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    PhysicsObject& gameObject() const { return *owner_; }

    // Registers with the physics manager (looking up the body on the object first); disabling
    // and destruction deregister.
    void OnEnable();
    void OnDisable();

    float colliderRadious = 0.0f;
    float radiousOffset = 0.0f;  // extra margin only for "do the two still touch"
    Rigidbody* rigidbodyOfObject = nullptr;
    CollidableComponent* collidableComponent = nullptr;
    bool isUpdateRigidbodyAccordingToLastFrameUpdate = false;
    bool isActive = true;
    // Place of this body in the step: coins by their board index, strikers by their seat. The
    // board sets it; the group (coin or striker) comes from the body.
    int stepIndex = 0;
    std::vector<CollisionInfo*> collisionInfos;
    std::array<Engine::Vector2, 4> circlePoints{};
    static constexpr Engine::Vector3 NaNVector{std::numeric_limits<float>::quiet_NaN(),
                                               std::numeric_limits<float>::quiet_NaN(), 0.0f};
    float dx = 0.0f, dy = 0.0f, A = 0.0f, B = 0.0f, C = 0.0f, det = 0.0f, t = 0.0f;
    Engine::Vector3 interSec;
    Engine::Vector3 nextPos;

    // One fixed step of this body: contacts with discs, then its own motion, then the walls.
    // False when the body rests in a state that the step would leave exactly as it is (see
    // RestsUnchanged), and nothing of it ran.
    bool FixedUpdateOfCollider();
    // Whether this body's part of the step is proven to change nothing: the body is in its reset
    // state (default, at or below the rest energy, no force, no last move, touching nothing). Its
    // contact search returns at once, its motion is the reset of a default body, and a wall test
    // finds no finite place to put it back to and returns before any change, as a body without
    // force or energy does.
    bool RestsUnchanged() const;

    void MakeCircleCast();
    CollisionInfo* GetCollisionInfoOfColliders(Collider& other);
    Engine::Vector3 GetPointOfIntersection(Engine::Vector3 start, Engine::Vector3 end,
                                           Engine::Vector3 circleCentre, float radius);
    int FindLineCircleIntersections(float cx, float cy, float radius, Engine::Vector3 point1,
                                    Engine::Vector3 point2, Engine::Vector3& intersection1,
                                    Engine::Vector3& intersection2);
    Engine::Vector3 GetLinePoint(Engine::Vector3 start, Engine::Vector3 end, Engine::Vector3 first,
                                 Engine::Vector3 second) const;
    float GetDistanceBetweenTwoColliderGameobjects(Engine::Vector3 a, Engine::Vector3 b) const;
    bool CheckIfMyColliderIsTouchingThisCollider(const Collider& other) const;
    bool CheckIfMyColliderIsTouchingThisBorder(int index);

    void DetectCollisionWithBorder();
    bool CheckIfObjectCollidesWithBorder();
    bool CheckForCirclePoints() const;
    void AssignPosition(float x, float y);
    int GetCollisionPointIndex() const;
    Engine::Vector3 GetCollisionPointWithBorder(int index);
    Engine::Vector3 GetSurfaceNormal(int index) const;
    CollisionInfo GetCollisionInfoWithBorderCollision();

private:
    friend class BodyTable;

    void ComputeCirclePoints(Engine::Vector3 centre);
    bool IsBorderCrossed(int index) const;

    PhysicsObject* owner_;
    // This collider's slot in the manager's body table when it was last built (-1 before), and
    // the number of that build.
    int tableSlot_ = -1;
    unsigned tableGeneration_ = 0;
};

}  // namespace kovra::Verivi2D::Physics
