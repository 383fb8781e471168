#include "engine/query2d/TriggerSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

#include "engine/object/CallbackGuard.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/query2d/Collider2D.h"
#include "engine/query2d/Physics2D.h"

namespace Engine {

namespace {

// The registry never reuses an index with the same generation, and the play count separates the
// spells in play of one collider.
std::uint64_t Key(const Collider2D* c) {
    const ObjectId id = c->GetInstanceID();
    return (static_cast<std::uint64_t>(id.index) << 32) ^ (static_cast<std::uint64_t>(id.generation) << 16) ^
           c->playCount();
}

enum class Edge { Enter, Exit };

// A box around a shape, widened by a margin far above float rounding: boxes apart prove the exact
// test false, boxes that touch leave it to the exact test.
struct Bounds {
    float minX, minY, maxX, maxY;
};

Bounds BoundsOf(const WorldShape2D& s) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    Bounds b{inf, inf, -inf, -inf};
    const auto add = [&b](Vector2 p, float r) {
        b.minX = std::min(b.minX, p.x - r);
        b.minY = std::min(b.minY, p.y - r);
        b.maxX = std::max(b.maxX, p.x + r);
        b.maxY = std::max(b.maxY, p.y + r);
    };
    if (s.isCircle) add(s.center, s.radius);
    for (Vector2 p : s.points) add(p, 0.0f);
    if (!s.isCircle && s.points.empty()) return b;  // overlaps nothing; apart from every box
    const float size = std::max({std::fabs(b.minX), std::fabs(b.minY), std::fabs(b.maxX), std::fabs(b.maxY)});
    const float margin = 1e-4f * (1.0f + size);
    b.minX -= margin;
    b.minY -= margin;
    b.maxX += margin;
    b.maxY += margin;
    return b;
}

// False for a NaN anywhere, so such shapes go to the exact test.
bool Apart(const Bounds& a, const Bounds& b) {
    return a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY;
}

// Handlers may disable, move or destroy anything, so each call goes through handles.
void Notify(const Ref<Collider2D>& on, const Ref<Collider2D>& other, Edge edge) {
    if (!on || !other) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : on->gameObject()->components()) targets.emplace_back(c.get());
    for (const Ref<Component>& t : targets) {
        Component* c = t.get();
        if (c == nullptr || !other) continue;
        if (auto* h = ComponentType::Cast<TriggerHandler2D>(c)) {
            if (!c->isActiveAndEnabled()) continue;
            Collider2D* o = other.get();
            if (edge == Edge::Enter) {
                CallbackGuard::Run(c, "OnTriggerEnter2D", [h, o] { h->OnTriggerEnter2D(o); });
            } else {
                CallbackGuard::Run(c, "OnTriggerExit2D", [h, o] { h->OnTriggerExit2D(o); });
            }
        }
    }
}

}  // namespace

void TriggerSystem::AfterFixedUpdate() { Evaluate(); }

void TriggerSystem::Evaluate() {
    const std::vector<Collider2D*> all = Collider2D::All();
    std::vector<WorldShape2D> shapes;
    std::vector<Bounds> bounds;
    std::vector<std::uint64_t> keys;
    shapes.reserve(all.size());
    bounds.reserve(all.size());
    keys.reserve(all.size());
    for (Collider2D* c : all) {
        shapes.push_back(c->WorldShape());
        bounds.push_back(BoundsOf(shapes.back()));
        keys.push_back(Key(c));
    }
    // Only a trigger named first in a pair can have been overlapping something; the others skip
    // the lookups.
    std::unordered_set<std::uint64_t> paired;
    for (const auto& pair : pairs_) paired.insert(pair.first);

    struct Change {
        Ref<Collider2D> trigger;
        Ref<Collider2D> other;
        Edge edge;
    };
    std::vector<Change> changes;
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->isTrigger) continue;
        const bool mayHaveBeen = paired.contains(keys[i]);
        for (std::size_t j = 0; j < all.size(); ++j) {
            if (j == i || (all[j]->isTrigger && j < i)) continue;
            const auto key = std::make_pair(keys[i], keys[j]);
            const bool overlapping = !Apart(bounds[i], bounds[j]) && Physics2D::Overlaps(shapes[i], shapes[j]);
            const bool was = mayHaveBeen && pairs_.contains(key);
            if (overlapping) now.insert(key);
            if (overlapping && !was) changes.push_back({all[i], all[j], Edge::Enter});
            if (!overlapping && was) changes.push_back({all[i], all[j], Edge::Exit});
        }
    }
    // Pairs with a side no longer in play are not in `now`, which drops them silently.
    pairs_ = std::move(now);
    for (const Change& ch : changes) {
        Notify(ch.trigger, ch.other, ch.edge);
        Notify(ch.other, ch.trigger, ch.edge);
    }
}

}  // namespace Engine
