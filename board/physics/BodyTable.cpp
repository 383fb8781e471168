#include "board/physics/BodyTable.h"

#include <array>
#include <bit>

#include "board/physics/CollidableComponent.h"
#include "board/physics/Collider.h"
#include "board/physics/FloatPolicy.h"
#include "board/physics/PhysicsBoard.h"
#include "board/physics/PhysicsObject.h"
#include "board/physics/Rigidbody.h"

namespace kovra::Verivi2D::Physics {

namespace {

// One body's pair with each slot, read through pointers taken once: the squared distance of the
// slot's point from the body's centre (SqrMag of the difference, in SqrMag's order) and the sum
// of the two radii.
struct PairsWith {
    const float* xs;
    const float* ys;
    const float* zs;
    const float* radii;
    Engine::Vector3 centre;
    float radius;

    float SqrDistance(std::size_t i) const {
        const float dx = xs[i] - centre.x;
        const float dy = ys[i] - centre.y;
        const float dz = zs[i] - centre.z;
        return (dx * dx + dy * dy) + dz * dz;
    }
    float Reach(std::size_t i) const { return radii[i] + radius; }
};

// Bit j of a block's mask, looked up so that the loop that forms the mask can be vectorised.
constexpr std::array<std::uint32_t, 32> kBits = [] {
    std::array<std::uint32_t, 32> bits{};
    for (std::size_t j = 0; j < bits.size(); ++j) bits[j] = std::uint32_t{1} << j;
    return bits;
}();

}  // namespace

void BodyTable::Rebuild(const PhysicsBoard& board) {
    const auto& list = board.collidableComponents;
    const std::size_t n = list.size();
    entries_.resize(n);
    for (auto* column : {&x_, &y_, &z_, &nextX_, &nextY_, &nextZ_, &radius_}) column->resize(n);
    candidates_.resize(n);
    repeated_ = false;
    ++generation_;
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        e.component = list[i];
        e.collider = list[i] != nullptr ? list[i]->myCustomCollider : nullptr;
        Read(i);
        if (e.collider == nullptr) continue;
        repeated_ = repeated_ || e.collider->tableGeneration_ == generation_;
        e.collider->tableGeneration_ = generation_;
        e.collider->tableSlot_ = static_cast<int>(i);
    }
}

void BodyTable::Refresh(const Collider& collider) {
    const int known = collider.tableSlot_;
    if (!repeated_ && known >= 0 && static_cast<std::size_t>(known) < entries_.size() &&
        entries_[static_cast<std::size_t>(known)].collider == &collider) {
        Read(static_cast<std::size_t>(known));
        return;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].collider == &collider) Read(i);
    }
}

void BodyTable::Forget(const Collider* collider) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].collider != collider) continue;
        entries_[i].collider = nullptr;
        Read(i);
    }
}

void BodyTable::Read(std::size_t i) {
    Entry& e = entries_[i];
    e.hasBody = false;
    Engine::Vector3 p;
    Engine::Vector3 next;
    float r = 0.0f;
    if (e.collider != nullptr) {
        p = e.collider->gameObject().GetPosition();
        next = p;
        r = e.collider->colliderRadious;
        e.hasBody = e.collider->rigidbodyOfObject != nullptr;
        if (e.hasBody) next = p + e.collider->rigidbodyOfObject->positionChangeInEachFixedUpdate;
    }
    x_[i] = p.x;
    y_[i] = p.y;
    z_[i] = p.z;
    nextX_[i] = next.x;
    nextY_[i] = next.y;
    nextZ_[i] = next.z;
    radius_[i] = r;
}

std::span<const std::uint32_t> BodyTable::NotProvenApart(Engine::Vector3 centre, float radius) {
    // With c = 1 + 2^-20, s > fl(fl(reach^2) c) makes s > reach^2 (1 + 0.87 2^-20) after the two
    // roundings, so sqrt(s) > reach (1 + 2^-22): at least two units in the last place above a
    // normal positive reach, and the correctly rounded float root stays above it. The pair is
    // farther apart than reach, as Dist would find. A negative reach is below any root. A reach
    // whose square is below the normal range (rounding there is coarse), a NaN and an overflow
    // all fail a comparison and are handed out for the full test.
    const PairsWith pairs{nextX_.data(), nextY_.data(), nextZ_.data(), radius_.data(), centre, radius};
    return Collect([pairs](std::size_t i) {
        const float reach = pairs.Reach(i);
        const float reachSquared = reach * reach;
        return !((pairs.SqrDistance(i) > 1.00000095f * reachSquared) & (reachSquared >= 1.17549435e-38f));
    });
}

std::span<const std::uint32_t> BodyTable::Overlapping(Engine::Vector3 centre, float radius) {
    const PairsWith pairs{x_.data(), y_.data(), z_.data(), radius_.data(), centre, radius};
    return Collect([pairs](std::size_t i) {
        const float reach = pairs.Reach(i);
        return pairs.SqrDistance(i) <= reach * reach;
    });
}

template <class Test>
std::span<const std::uint32_t> BodyTable::Collect(Test test) {
    // A block of 32 slots at a time: the test of every slot without a branch, each kept slot's
    // bit taken from a table and or-ed into a mask (a loop the compiler vectorises), then only the
    // set bits visited: a pre-test keeps a handful of the slots.
    const std::size_t n = entries_.size();
    std::uint32_t* out = candidates_.data();
    std::size_t count = 0;
    for (std::size_t block = 0; block < n; block += kBlock) {
        const std::size_t length = n - block < kBlock ? n - block : kBlock;
        std::uint32_t mask = 0;
        for (std::size_t j = 0; j < length; ++j) {
            const std::uint32_t kept = test(block + j) ? 1u : 0u;
            mask |= kBits[j] & (0u - kept);
        }
        while (mask != 0) {
            out[count++] = static_cast<std::uint32_t>(block + static_cast<std::size_t>(std::countr_zero(mask)));
            mask &= mask - 1;
        }
    }
    return {out, count};
}

}  // namespace kovra::Verivi2D::Physics
