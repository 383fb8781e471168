#pragma once

#include <array>
#include <deque>

#include "board/physics/CollisionInfo.h"

namespace kovra::Verivi2D::Physics {

// Contact records reused from step to step, so the contact search allocates nothing.
class CollisionInfoPool {
public:
    static constexpr int kSize = 500;

    std::array<CollisionInfo, kSize> collisionInfos{};

    // The first free record of the pool; when all are in use, a record from outside the pool.
    CollisionInfo* GetEmptyCollisionInfo();

private:
    // Keeps the records handed out beyond the pool alive; a free one is handed out again rather
    // than growing the store.
    std::deque<CollisionInfo> overflow_;
};

}  // namespace kovra::Verivi2D::Physics
