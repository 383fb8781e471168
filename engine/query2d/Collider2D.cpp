/*
 * Tracks the enabled 2D colliders in one shared registry and builds their world-space shapes on
 * demand. Enabling and disabling only edit the list and mark it dirty; the sort waits until the
 * list is next asked for, so many changes cost one sort. Each shape is computed from the current
 * transform, with the offset applied in local space first.
 */
#include "engine/query2d/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"

namespace Engine {

namespace {

struct Registry {
    std::vector<Collider2D*> colliders;
    bool dirty = false;
    // The world's hierarchy order the list was sorted under; a reparent or a sibling move
    // changes it without touching any collider.
    unsigned sortedUnder = 0;
};

Registry& R() {
    static Registry r;
    return r;
}

// Sibling indices from the root down, prefixed by the scene; compares as hierarchy order.
std::vector<int> HierarchyKey(const GameObject* o) {
    // Vectors compare element by element, so a parent sorts before its children: {0}, then {0, 2},
    // then {1}.
    std::vector<int> key;
    for (; o != nullptr; o = o->parentObject()) key.push_back(World::Current().SiblingIndex(o));
    std::reverse(key.begin(), key.end());
    return key;
}

Vector2 XY(Vector3 v) { return {v.x, v.y}; }

std::vector<Vector2> ToWorld(const Transform* t, const std::vector<Vector2>& local, Vector2 offset) {
    std::vector<Vector2> out;
    out.reserve(local.size());
    for (Vector2 p : local) out.push_back(XY(t->TransformPoint({p.x + offset.x, p.y + offset.y, 0})));
    return out;
}

}  // namespace

int Collider2D::layer() const { return gameObject()->layer(); }
Transform* Collider2D::attachedParent() const { return transform()->parent(); }

void Collider2D::OnEnable() {
    ++playCount_;
    R().colliders.push_back(this);
    R().dirty = true;
}

void Collider2D::OnDisable() {
    // Leaves no pointer to a disabled collider in the list.
    std::erase(R().colliders, this);
    R().dirty = true;
}

// Returns the registry's own list, so enabling or disabling a collider while looping over it
// invalidates the loop.
const std::vector<Collider2D*>& Collider2D::All() {
    Registry& r = R();
    // With nothing registered the world is not consulted, and a pending sort stays pending.
    if (r.colliders.empty()) return r.colliders;
    const unsigned order = World::Current().orderVersion();
    if (r.dirty || order != r.sortedUnder) {
        r.dirty = false;
        r.sortedUnder = order;
        std::vector<std::tuple<int, std::vector<int>, int, Collider2D*>> keyed;
        keyed.reserve(r.colliders.size());
        for (Collider2D* c : r.colliders) {
            const GameObject* o = c->gameObject();
            const GameObject* root = o;
            while (root->parentObject() != nullptr) root = root->parentObject();
            // The position among the object's components separates two colliders on the same
            // object, whose other keys are equal.
            int componentIndex = 0;
            const auto& comps = o->components();
            for (std::size_t i = 0; i < comps.size(); ++i) {
                if (comps[i].get() == c) componentIndex = static_cast<int>(i);
            }
            keyed.emplace_back(root->sceneHandle(), HierarchyKey(o), componentIndex, c);
        }
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
                   std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
        });
        r.colliders.clear();
        for (auto& k : keyed) r.colliders.push_back(std::get<3>(k));
        // Positions are renumbered only here, so order() may be out of date between a change and
        // the next call of All().
        for (std::size_t i = 0; i < r.colliders.size(); ++i) r.colliders[i]->order_ = static_cast<int>(i);
    }
    return r.colliders;
}

WorldShape2D CircleCollider2D::WorldShape() const {
    WorldShape2D s;
    s.isCircle = true;
    s.center = XY(transform()->TransformPoint({offset.x, offset.y, 0}));
    const Vector3 scale = transform()->lossyScale();
    // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale
    // (2, -3) becomes 1.5. The absolute value keeps a mirrored node's radius positive.
    s.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}

WorldShape2D BoxCollider2D::WorldShape() const {
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    WorldShape2D s;
    // The corners are transformed one by one, so rotation carries over. With size (2, 1) and
    // offset (1, 0), local x runs from 0 to 2 and y from -0.5 to 0.5.
    s.points = ToWorld(transform(), {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}, offset);
    s.closed = true;
    return s;
}

WorldShape2D PolygonCollider2D::WorldShape() const {
    WorldShape2D s;
    s.points = ToWorld(transform(), points, offset);
    s.closed = true;
    return s;
}

WorldShape2D EdgeCollider2D::WorldShape() const {
    WorldShape2D s;
    // `closed` stays false, so the last point is not joined to the first and no point counts as
    // inside.
    s.points = ToWorld(transform(), points, offset);
    return s;
}

}  // namespace Engine
