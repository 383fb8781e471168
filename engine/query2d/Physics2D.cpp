/*
 * Answers cast and overlap queries by testing the colliders in play one at a time, and supplies
 * the shape tests behind them. A cast first separates the shapes it already touches, then sweeps a
 * circle against the rest and sorts those hits by distance. A ray is a circle of radius zero, and
 * a point query is an overlap with radius zero, so they share the same path. Boxes, polygons and
 * edge chains are all handled as segments; only closed ones have an inside.
 */
#include "engine/query2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"

namespace Engine {

bool Physics2D::queriesHitTriggers = true;

namespace {

// Zero for parallel vectors, positive when b lies counterclockwise of a.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // A segment of no length has no direction to project on, and the division below would be by
    // zero.
    if (len2 <= 0.0f) return a;
    const float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2);
    return a + ab * t;
}

template <class F>
void ForEachSegment(const WorldShape2D& s, F&& f) {
    const std::size_t n = s.points.size();
    // A lone point is passed as a segment of no length, so it can still be touched.
    if (n == 1) f(s.points[0], s.points[0]);
    for (std::size_t i = 0; i + 1 < n; ++i) f(s.points[i], s.points[i + 1]);
    // With two points the closing segment would only retrace the first.
    if (s.closed && n > 2) f(s.points[n - 1], s.points[0]);
}

// Even-odd rule, so non-convex polygons work too.
bool Contains(const WorldShape2D& s, Vector2 p) {
    if (s.isCircle) return (p - s.center).sqrMagnitude() <= s.radius * s.radius;
    if (!s.closed) return false;
    bool inside = false;
    ForEachSegment(s, [&](Vector2 a, Vector2 b) {
        // Only edges with ends on different sides of p's height count. An end level with p belongs
        // to the lower side, so a corner shared by two edges is not crossed twice on the way
        // through, and level edges, which would divide by zero, are skipped.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
            // Counts crossings to the right of p. For the square from (0, 0) to (2, 2) and p (1,
            // 1), the edge at x = 2 flips the result and the one at x = 0 does not, so p is
            // inside.
            if (p.x < x) inside = !inside;
        }
    });
    return inside;
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const Vector2 r = b - a;
    const Vector2 s = d - c;
    const float den = Cross(r, s);
    if (std::fabs(den) < 1e-12f) {
        // Parallel: touching only if collinear and overlapping; the distance test covers it.
        return (ClosestOnSegment(c, a, b) - c).sqrMagnitude() < 1e-12f ||
               (ClosestOnSegment(d, a, b) - d).sqrMagnitude() < 1e-12f ||
               (ClosestOnSegment(a, c, d) - a).sqrMagnitude() < 1e-12f;
    }
    // Solves a + r*t = c + s*u. For (0, 0)-(2, 0) against (1, -1)-(1, 1), den is 4 and both t and
    // u are 0.5; values outside 0 to 1 meet beyond a segment's end.
    const float t = Cross(c - a, s) / den;
    const float u = Cross(c - a, r) / den;
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

// First time t in [0, maxT] at which a point moving from o along unit d is within r of c.
bool RayCircle(Vector2 o, Vector2 d, Vector2 c, float r, float& t) {
    // Solves t*t + 2*b*t + cc = 0, which relies on d having length 1. From (0, 0) along (1, 0) to
    // a circle of radius 1 at (5, 0): b is -5, cc is 24, disc is 1 and t is 4. The caller checks
    // the upper limit on t.
    const Vector2 m = o - c;
    const float b = Vector2::Dot(m, d);
    const float cc = m.sqrMagnitude() - r * r;
    // Outside the circle and moving away from it.
    if (cc > 0.0f && b > 0.0f) return false;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    // The nearer root is negative when the start is inside, so that case reports no hit.
    return t >= 0.0f;
}

// Since the direction is a unit vector, t is also the distance travelled. The normal points from
// the surface back towards the moving circle.
struct SweepHit {
    float t;
    Vector2 point;
    Vector2 normal;
};

// A circle of radius r moving from o along unit d, against one shape it does not start inside.
bool Sweep(const WorldShape2D& s, Vector2 o, Vector2 d, float r, float maxT, SweepHit& hit) {
    bool found = false;
    // Starts as the limit and shrinks with each hit, so later segments count only when at least as
    // near.
    hit.t = maxT;
    if (s.isCircle) {
        float t = 0.0f;
        if (RayCircle(o, d, s.center, s.radius + r, t) && t <= hit.t) {
            const Vector2 n = ((o + d * t) - s.center).normalized();
            hit = {t, s.center + n * s.radius, n};
            found = true;
        }
        return found;
    }
    ForEachSegment(s, [&](Vector2 a, Vector2 b) {
        const Vector2 e = b - a;
        if (e.sqrMagnitude() > 0.0f) {
            // The face, pushed out by r towards the side the cast comes from.
            Vector2 n = Vector2{e.y, -e.x}.normalized();
            if (Vector2::Dot(o - a, n) < 0.0f) n = -n;
            const float den = Vector2::Dot(d, n);
            // Only a movement towards the face can hit it; this also rules out a parallel one,
            // where den is zero.
            if (den < 0.0f) {
                // With r = 1, a start 5 above the face and a cast straight down, den is -1 and t
                // is (1 - 5) / -1 = 4.
                const float t = (r - Vector2::Dot(o - a, n)) / den;
                if (t >= 0.0f && t <= hit.t) {
                    const Vector2 contact = o + d * t - n * r;
                    // Where the contact falls along the edge. Outside 0 to 1 the circle passes the
                    // face, and only the corner tests below can still find a hit.
                    const float u = Vector2::Dot(contact - a, e) / e.sqrMagnitude();
                    if (u >= 0.0f && u <= 1.0f) {
                        hit = {t, contact, n};
                        found = true;
                    }
                }
            }
        }
        // A circle meets a corner when its centre comes within r of it. A ray needs no such test,
        // since the face test includes both ends.
        if (r > 0.0f) {
            for (Vector2 v : {a, b}) {
                float t = 0.0f;
                if (RayCircle(o, d, v, r, t) && t <= hit.t) {
                    hit = {t, v, ((o + d * t) - v).normalized()};
                    found = true;
                }
            }
        }
    });
    return found;
}

bool Visible(const Collider2D* c, std::uint32_t mask) {
    if ((Mathf::LayerBit(c->layer()) & mask) == 0u) return false;
    return Physics2D::queriesHitTriggers || !c->isTrigger;
}

std::vector<RaycastHit2D> Cast(Vector2 origin, float radius, Vector2 direction, float distance, std::uint32_t mask) {
    const Vector2 d = direction.normalized();
    const bool still = d.sqrMagnitude() == 0.0f;
    std::vector<RaycastHit2D> starts;
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : Collider2D::All()) {
        if (!Visible(c, mask)) continue;
        const WorldShape2D s = c->WorldShape();
        // Sweep requires a start outside the shape, so overlaps are taken out first; this also
        // keeps a collider from being reported twice.
        if (Physics2D::OverlapsCircle(s, origin, radius)) {
            starts.push_back({Ref<Collider2D>(c), origin, -d, 0.0f, 0.0f});
            continue;
        }
        if (still) continue;
        SweepHit h{};
        if (Sweep(s, origin, d, radius, distance, h)) {
            // A hit at 4 in a cast of length 10 gives 0.4; an endless cast has no meaningful
            // fraction and reports 0.
            const float fraction = std::isinf(distance) ? 0.0f : h.t / distance;
            hits.push_back({Ref<Collider2D>(c), h.point, h.normal, h.t, fraction});
        }
    }
    // Hits were gathered in hierarchy order, and a stable sort keeps that order for equal
    // distances.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    starts.insert(starts.end(), hits.begin(), hits.end());
    return starts;
}

}  // namespace

bool Physics2D::OverlapsCircle(const WorldShape2D& s, Vector2 center, float radius) {
    if (s.isCircle) {
        // Touching counts: radii 1 and 2 with centres 3 apart overlap.
        const float r = s.radius + radius;
        return (center - s.center).sqrMagnitude() <= r * r;
    }
    // Catches a small circle deep inside an area, farther from every edge than its radius.
    if (Contains(s, center)) return true;
    bool near = false;
    ForEachSegment(s, [&](Vector2 a, Vector2 b) {
        if (!near) near = (ClosestOnSegment(center, a, b) - center).sqrMagnitude() <= radius * radius;
    });
    return near;
}

bool Physics2D::Overlaps(const WorldShape2D& a, const WorldShape2D& b) {
    if (a.isCircle) return OverlapsCircle(b, a.center, a.radius);
    if (b.isCircle) return OverlapsCircle(a, b.center, b.radius);
    bool hit = false;
    ForEachSegment(a, [&](Vector2 p, Vector2 q) {
        ForEachSegment(b, [&](Vector2 r, Vector2 s) {
            if (!hit) hit = SegmentsIntersect(p, q, r, s);
        });
    });
    if (hit) return true;
    // With no edges crossing, the shapes are either apart or one lies wholly within the other, so
    // testing one point of each is enough.
    if (!a.points.empty() && Contains(b, a.points[0])) return true;
    return !b.points.empty() && Contains(a, b.points[0]);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, std::uint32_t mask) {
    // The full list is needed even for one hit, as the nearest is known only after sorting. If the
    // cast starts inside several shapes, the first in hierarchy order wins.
    auto hits = Cast(origin, radius, direction, distance, mask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   std::uint32_t mask) {
    return Cast(origin, radius, direction, distance, mask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t mask) {
    return CircleCast(origin, 0.0f, direction, distance, mask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, std::uint32_t mask) {
    // Returns the first match in hierarchy order, which need not be the nearest.
    for (Collider2D* c : Collider2D::All()) {
        if (Visible(c, mask) && OverlapsCircle(c->WorldShape(), point, radius)) return c;
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::All()) {
        if (Visible(c, mask) && OverlapsCircle(c->WorldShape(), point, radius)) out.push_back(c);
    }
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t mask) { return OverlapCircle(point, 0.0f, mask); }

}  // namespace Engine
