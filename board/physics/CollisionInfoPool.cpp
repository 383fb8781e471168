/*
 * Hands out a free contact record, from the fixed array first and then the overflow; isUsed stays
 * false here, so until it is set the next call returns the same record.
 */
#include "board/physics/CollisionInfoPool.h"

namespace kovra::Verivi2D::Physics {

CollisionInfo* CollisionInfoPool::GetEmptyCollisionInfo() {
    for (CollisionInfo& info : collisionInfos) {
        if (!info.isUsed) return &info;
    }
    for (CollisionInfo& info : overflow_) {
        if (!info.isUsed) return &info;
    }
    return &overflow_.emplace_back();
}

}  // namespace kovra::Verivi2D::Physics
