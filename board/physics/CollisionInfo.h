#pragma once

#include "engine/math/Vector3.h"

namespace kovra::Verivi2D::Physics {

class Collider;

// One contact found in a step: with another disc (from the pool, `collider` set) or with a wall
// (a fresh record, `collider` empty and `index` the wall).
class CollisionInfo {
public:
    bool isUsed = false;  // a pooled record is taken while true
    Collider* collider = nullptr;
    int index = 0;
    Engine::Vector3 colliderPos;           // this body's centre at the contact
    Engine::Vector3 collisionPoint;        // the contact point on the rim
    Engine::Vector3 collisionPointNormal;  // for a disc, from the contact point to its centre
};

}  // namespace kovra::Verivi2D::Physics
