#include "engine/query2d/TriggerSystem.h"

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
    Collider2D::MarkOrderDirty();
    const std::vector<Collider2D*> all = Collider2D::All();
    std::vector<WorldShape2D> shapes;
    shapes.reserve(all.size());
    for (Collider2D* c : all) shapes.push_back(c->WorldShape());

    struct Change {
        Ref<Collider2D> trigger;
        Ref<Collider2D> other;
        Edge edge;
    };
    std::vector<Change> changes;
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->isTrigger) continue;
        for (std::size_t j = 0; j < all.size(); ++j) {
            if (j == i || (all[j]->isTrigger && j < i)) continue;
            const auto key = std::make_pair(Key(all[i]), Key(all[j]));
            const bool overlapping = Physics2D::Overlaps(shapes[i], shapes[j]);
            const bool was = pairs_.contains(key);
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
