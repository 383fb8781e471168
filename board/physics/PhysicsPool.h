#pragma once

#include "board/physics/CollisionInfoPool.h"
#include "engine/object/Binding.h"

namespace kovra::Verivi2D::Physics {

// The single owner of the contact-record pool; must exist before any collider is stepped.
class PhysicsPool {
public:
    // Names the pool from its construction to its destruction.
    static inline Engine::Binding<PhysicsPool> Instance;

    PhysicsPool() = default;
    PhysicsPool(const PhysicsPool&) = delete;
    PhysicsPool& operator=(const PhysicsPool&) = delete;

    CollisionInfoPool collisionInfoPool;

private:
    Engine::Binding<PhysicsPool>::Scope binding_{Instance, *this};
};

}  // namespace kovra::Verivi2D::Physics
