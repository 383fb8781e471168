#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace kovra::Verivi2D::Physics {

class Collider;
class CollidableComponent;
class PhysicsBoard;

// The board's bodies in flat arrays, a slot per entry of the board's list and in its order:
// where each body is, where its last move would take it, and its radius. The contact search and
// the overlap test of a move run their distance pre-tests over these arrays in one pass without
// branches, instead of asking each body's object (a virtual call, a transform in the game) per
// pair and mispredicting the test of nearly every pair. The values are the ones the objects give
// (GetPosition, and that plus the body's last move in float), so a test computes exactly what it
// computed from the objects.
class BodyTable {
public:
    struct Entry {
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

    std::size_t size() const { return entries_.size(); }
    const Entry& entry(std::size_t i) const { return entries_[i]; }
    float radius(std::size_t i) const { return radius_[i]; }
    Engine::Vector3 position(std::size_t i) const { return {x_[i], y_[i], z_[i]}; }
    // Position plus last move; meaningless for a slot without a body.
    Engine::Vector3 predicted(std::size_t i) const { return {nextX_[i], nextY_[i], nextZ_[i]}; }

    // The slots, in order, whose predicted centre the pre-test cannot prove to be farther than
    // (its radius + `radius`) from `centre`: every slot left out is one for which
    // Dist(predicted, centre) > reach holds. Empty and own slots are not left out on that
    // account; the caller tests them. Valid until the next call.
    std::span<const std::uint32_t> NotProvenApart(Engine::Vector3 centre, float radius);
    // The slots, in order, whose position overlaps a circle of `radius` at `centre`: SqrMag of the
    // difference at most (their radius + `radius`) squared. Valid until the next call.
    std::span<const std::uint32_t> Overlapping(Engine::Vector3 centre, float radius);

private:
    void Read(std::size_t i);
    // The slots, in order, for which test(slot) holds.
    template <class Test>
    std::span<const std::uint32_t> Collect(Test test);

    std::vector<Entry> entries_;
    std::vector<float> x_, y_, z_, nextX_, nextY_, nextZ_, radius_;
    static constexpr std::size_t kBlock = 32;  // slots per mask of a pre-test
    std::vector<std::uint32_t> candidates_;  // what a pre-test hands out
    // Whether some collider fills more than one slot; Refresh then looks for all of them.
    bool repeated_ = false;
    // Counts the builds; a collider marked with the current one was met before in this build.
    unsigned generation_ = 0;
};

}  // namespace kovra::Verivi2D::Physics
