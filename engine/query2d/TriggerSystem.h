#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "engine/app/FrameSystem.h"
#include "engine/object/Object.h"

namespace Engine {

class Collider2D;

// Trigger areas, evaluated in each fixed step after the fixed updates. Every trigger collider in play
// is tested against every other collider in play; a pair that overlaps now and did not at the last
// evaluation fires enter, one that stopped overlapping fires exit. Triggers go in hierarchy order and
// their partners in hierarchy order, so both phones see the same sequence. A pair whose side left play
// (disabled, deactivated, destroyed) is forgotten without an exit, so putting it back inside fires
// enter again.
class TriggerSystem : public FrameSystem {
public:
    void AfterFixedUpdate() override;
    void Evaluate();
    std::size_t pairCount() const { return pairs_.size(); }

private:
    // (trigger, other) by instance id; a pair of two triggers is held once, earlier one first.
    std::set<std::pair<std::uint64_t, std::uint64_t>> pairs_;
};

}  // namespace Engine
