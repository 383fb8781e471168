#include "board/physics/BodyTable.h"

#include "board/physics/CollidableComponent.h"
#include "board/physics/Collider.h"
#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsBoard.h"
#include "board/physics/PhysicsObject.h"
#include "board/physics/Rigidbody.h"

namespace kovra::Verivi2D::Physics {

void BodyTable::Rebuild(const PhysicsBoard& board) {
    const auto& list = board.collidableComponents;
    slots_.resize(list.size());
    repeated_ = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Slot& slot = slots_[i];
        slot.component = list[i];
        slot.collider = list[i] != nullptr ? list[i]->myCustomCollider : nullptr;
        Read(slot);
        if (slot.collider == nullptr) continue;
        for (std::size_t j = 0; j < i && !repeated_; ++j) repeated_ = slots_[j].collider == slot.collider;
        slot.collider->tableSlot_ = static_cast<int>(i);
    }
}

void BodyTable::Refresh(const Collider& collider) {
    const int known = collider.tableSlot_;
    if (!repeated_ && known >= 0 && static_cast<std::size_t>(known) < slots_.size() &&
        slots_[static_cast<std::size_t>(known)].collider == &collider) {
        Read(slots_[static_cast<std::size_t>(known)]);
        return;
    }
    for (Slot& slot : slots_) {
        if (slot.collider == &collider) Read(slot);
    }
}

void BodyTable::Forget(const Collider* collider) {
    for (Slot& slot : slots_) {
        if (slot.collider == collider) slot = Slot{};
    }
}

void BodyTable::Read(Slot& slot) {
    const Collider* collider = slot.collider;
    slot.hasBody = false;
    if (collider == nullptr) return;
    slot.position = collider->gameObject().GetPosition();
    slot.radius = collider->colliderRadious;
    slot.hasBody = collider->rigidbodyOfObject != nullptr;
    slot.predicted = slot.hasBody ? slot.position + collider->rigidbodyOfObject->positionChangeInEachFixedUpdate
                                  : slot.position;
}

}  // namespace kovra::Verivi2D::Physics
