/*
 * Names the newest pool as Instance; destroying an older one leaves that name alone.
 */
#include "board/physics/PhysicsPool.h"

namespace kovra::Verivi2D::Physics {

PhysicsPool* PhysicsPool::Instance = nullptr;

PhysicsPool::PhysicsPool() { Instance = this; }

PhysicsPool::~PhysicsPool() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace kovra::Verivi2D::Physics
