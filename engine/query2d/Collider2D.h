#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace Engine {

// A collider's shape in world space at the moment of a query: a circle, or a chain of points that is
// closed (an area: box, polygon) or open (an edge chain). Built from the node's current transform,
// so a query never sees a stale pose.
struct WorldShape2D {
    bool isCircle = false;
    Vector2 center;
    float radius = 0.0f;
    std::vector<Vector2> points;
    bool closed = false;
};

// A 2D collider used by queries and trigger areas only; the board's own bodies move under their own
// physics. Its layer is its object's layer. Visible to queries and triggers only while it is enabled
// and its object is active in the hierarchy.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset;

    virtual WorldShape2D WorldShape() const = 0;
    int layer() const;
    Transform* attachedParent() const;
    // Hierarchy order among the colliders in play; refreshed whenever the set changes.
    int order() const { return order_; }
    // Counts the times this collider came into play; trigger pair state is keyed on it, so leaving
    // play and coming back is a new pair even between two evaluations.
    std::uint32_t playCount() const { return playCount_; }

    // Every collider in play, in hierarchy order; sorted again only after the set or the
    // world's hierarchy changed.
    static const std::vector<Collider2D*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int order_ = 0;
    std::uint32_t playCount_ = 0;
};

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;
    WorldShape2D WorldShape() const override;
};

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    Vector2 size{1, 1};
    WorldShape2D WorldShape() const override;
};

// A closed area from its points (in the node's space), convex or not.
class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
public:
    std::vector<Vector2> points;
    WorldShape2D WorldShape() const override;
};

// An open chain of segments with no inside.
class EdgeCollider2D : public Cloneable<EdgeCollider2D, Collider2D> {
public:
    std::vector<Vector2> points;
    WorldShape2D WorldShape() const override;
};

// Components that want trigger callbacks derive from this beside Component. Enter and exit are called
// on the trigger's components (with the other collider) and on the other object's (with the trigger).
class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
};

}  // namespace Engine
