#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/query2d/Collider2D.h"

namespace Engine {

// One hit of a query. Converts to false when nothing was hit.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;   // on the collider's surface (the origin for a shape the query starts inside)
    Vector2 normal;  // outward from the collider (−direction for a start overlap)
    float distance = 0.0f;
    float fraction = 0.0f;
    explicit operator bool() const { return collider.isAlive(); }
};

// Queries over the engine's 2D colliders, brute force over every collider in play (a query tests at
// most a few dozen shapes). Queries read the current transforms and report shapes the query starts
// inside at distance 0, ahead of every other hit.
class Physics2D {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Whether queries see trigger colliders; on by default (walls are triggers and cast targets).
    static bool queriesHitTriggers;

    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Infinity,
                                   std::uint32_t layerMask = AllLayers);
    // Every hit, nearest first; ties keep collider order.
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = Infinity, std::uint32_t layerMask = AllLayers);
    // A zero direction tests the origin point alone.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                std::uint32_t layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, std::uint32_t layerMask = AllLayers);
    // In collider order.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, std::uint32_t layerMask = AllLayers);
    static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers);

    // Shape tests, shared with the trigger areas.
    static bool Overlaps(const WorldShape2D& a, const WorldShape2D& b);
    static bool OverlapsCircle(const WorldShape2D& s, Vector2 center, float radius);
};

}  // namespace Engine
