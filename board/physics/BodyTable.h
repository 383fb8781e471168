#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"

namespace kovra::Verivi2D::Physics {

class Collider;
class CollidableComponent;
class PhysicsBoard;

// The board's bodies in one flat array, a slot per entry of the board's list and in its order:
// where each body is, where its last move would take it, and its radius. The contact search and
// the overlap test of a move read these for the distance pre-test that turns away nearly every
// pair, instead of asking each body's object (a virtual call, a transform in the game) per pair.
// The values are the ones the objects give (GetPosition, and that plus the body's last move in
// float), so the tests compute exactly what they did from the objects. No arithmetic here: the
// callers do it under the float policy.
class BodyTable {
public:
    struct Slot {
        Engine::Vector3 position;
        Engine::Vector3 predicted;  // position + last move; unused without a body
        float radius = 0.0f;
        Collider* collider = nullptr;  // null for an empty entry of the list or one without a collider
        const CollidableComponent* component = nullptr;
        bool hasBody = false;  // false for a collider that was never enabled: the search skips it
    };

    // Reads every listed body afresh.
    void Rebuild(const PhysicsBoard& board);
    // Reads this body again after it was moved or stopped; other bodies keep their slots.
    void Refresh(const Collider& collider);
    // A collider being destroyed leaves its slots empty.
    void Forget(const Collider* collider);

    const std::vector<Slot>& slots() const { return slots_; }

private:
    static void Read(Slot& slot);

    std::vector<Slot> slots_;
    // Whether some collider fills more than one slot; Refresh then looks for all of them.
    bool repeated_ = false;
};

}  // namespace kovra::Verivi2D::Physics
