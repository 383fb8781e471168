#pragma once

#include "board/physics/CollisionInfoPool.h"

namespace kovra::Verivi2D::Physics {

// The single owner of the contact-record pool; must exist before any collider is stepped.
class PhysicsPool {
public:
    static PhysicsPool* Instance;

    PhysicsPool();
    ~PhysicsPool();
    PhysicsPool(const PhysicsPool&) = delete;
    PhysicsPool& operator=(const PhysicsPool&) = delete;

    CollisionInfoPool collisionInfoPool;
};

}  // namespace kovra::Verivi2D::Physics
