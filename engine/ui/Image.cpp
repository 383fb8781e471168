/*
 * Turns a fill method, origin and amount into the triangles of a partly filled image. Shapes are
 * first built in a unit square, as a Quad for straight fills or a RadialFan for sweeps.
 * FillVertices then scales them to the rect and uses the same unit coordinates as uvs.
 * BuildVertices picks between the plain graphic and this path, and finally maps the uvs into the
 * sprite's part of its texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Where a ray from `c` at angle `a` (radians) leaves the unit square.
Vector2 BoundaryPoint(Vector2 c, float a) {
    const Vector2 d{std::cos(a), std::sin(a)};
    // The smallest t is the first side the ray meets. From (0.5, 0.5) at angle 0 the right side
    // gives t = 0.5, so the point is (1, 0.5). Directions within 1e-7 of zero are skipped: from
    // corner (0, 0) at 90 degrees the cosine can round to a tiny negative, which would give t = 0
    // and collapse the ray onto its origin.
    float t = 1e9f;
    if (d.x > 1e-7f) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-7f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-7f) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-7f) t = std::min(t, -c.y / d.y);
    return {Mathf::Clamp01(c.x + d.x * t), Mathf::Clamp01(c.y + d.y * t)};
}

// The square's part swept from `start` through `sweep` radians (negative: clockwise) about `c`, as a
// fan of triangles in unit-square coordinates.
std::vector<Vector2> RadialFan(Vector2 c, float start, float sweep) {
    // Holds both ends of the sweep plus the corners passed between them. Without the corners, a
    // triangle would cut straight across the square's corner.
    std::vector<std::pair<float, Vector2>> rim;  // progress along the sweep, point
    rim.emplace_back(0.0f, BoundaryPoint(c, start));
    rim.emplace_back(std::fabs(sweep), BoundaryPoint(c, start + sweep));
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = corner - c;
        // A corner lying on the centre itself has no direction, as happens for the 90-degree
        // fills.
        if (d.sqrMagnitude() < 1e-12f) continue;
        float progress = std::atan2(d.y, d.x) - start;
        if (sweep < 0) progress = -progress;
        // Wraps progress into one turn, measured in the sweep's own direction. From (0.5, 0) with
        // start 0 and a sweep of 90 degrees, corner (1, 1) has progress of about 63 degrees and is
        // kept, while (0, 1) at about 117 is dropped.
        progress = std::fmod(progress, 2 * kPi);
        if (progress < 0) progress += 2 * kPi;
        // The margins drop corners that coincide with an end already in the rim, which would add
        // zero-area triangles.
        if (progress > 1e-6f && progress < std::fabs(sweep) - 1e-6f) rim.emplace_back(progress, corner);
    }
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> tris;
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        tris.push_back(c);
        tris.push_back(rim[i].second);
        tris.push_back(rim[i + 1].second);
    }
    return tris;
}

std::vector<Vector2> Quad(Vector2 lo, Vector2 hi) {
    return {lo, {lo.x, hi.y}, hi, lo, hi, {hi.x, lo.y}};
}

}  // namespace

namespace UI {

// Keeps the stored amount in 0..1; FillVertices clamps again because it is static and takes an
// amount from its caller.
void Image::setFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

std::vector<UIVertex> Image::BuildVertices() const {
    std::vector<UIVertex> tris;
    if (type == ImageType::Simple) {
        // Both branches may leave the list empty: a filled image gives no triangles at amount 0 or
        // without a RectTransform.
        tris = Graphic::BuildVertices();
    } else if (const RectTransform* rt = rectTransform()) {
        tris = FillVertices(rt->rect(), fillMethod, fillOrigin, fillAmount_, fillClockwise, color);
    }
    if (sprite) {
        // Fill uvs are fractions of the image; map them into the sprite's part of its texture.
        const Rect uv = sprite->uvRect();
        // With a sprite at uv x 0.5 and width 0.25, an image fraction of 0.5 becomes 0.625.
        for (UIVertex& v : tris) v.uv = {uv.x + v.uv.x * uv.width, uv.y + v.uv.y * uv.height};
    }
    return tris;
}

std::vector<UIVertex> Image::FillVertices(const UIRect& rect, FillMethod method, int origin, float amount,
                                          bool clockwise, Color color) {
    amount = Mathf::Clamp01(amount);
    // Keeps the origin a valid index into the four-entry tables below: 4 wraps to 0. The straight
    // fills look at the lowest bit alone.
    origin &= 3;
    std::vector<Vector2> unit;
    if (amount <= 0.0f) return {};
    const float deg = kPi / 180.0f;
    switch (method) {
        case FillMethod::Horizontal:
            unit = (origin & 1) == 0 ? Quad({0, 0}, {amount, 1}) : Quad({1 - amount, 0}, {1, 1});
            break;
        case FillMethod::Vertical:
            unit = (origin & 1) == 0 ? Quad({0, 0}, {1, amount}) : Quad({0, 1 - amount}, {1, 1});
            break;
        case FillMethod::Radial90: {
            static constexpr Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float lowEdge[] = {0, 270, 180, 90};  // the quadrant starts here, counter-clockwise
            const float span = 90 * deg;
            const float lo = lowEdge[origin] * deg;
            // A clockwise fill starts from the quadrant's far edge and sweeps back. Origin 1 at
            // amount 0.5 runs from 360 down to 315 degrees, which from the top-left corner ends at
            // the bottom-right one.
            unit = clockwise ? RadialFan(corners[origin], lo + span, -span * amount) : RadialFan(corners[origin], lo, span * amount);
            break;
        }
        case FillMethod::Radial180: {
            static constexpr Vector2 centres[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float lowEdge[] = {0, 270, 180, 90};
            const float span = 180 * deg;
            const float lo = lowEdge[origin] * deg;
            unit = clockwise ? RadialFan(centres[origin], lo + span, -span * amount) : RadialFan(centres[origin], lo, span * amount);
            break;
        }
        case FillMethod::Radial360: {
            static constexpr float startDir[] = {270, 0, 90, 180};
            const float span = 360 * deg * amount;
            unit = RadialFan({0.5f, 0.5f}, startDir[origin] * deg, clockwise ? -span : span);
            break;
        }
    }
    std::vector<UIVertex> out;
    out.reserve(unit.size());
    // The unit point serves as both position and uv, so a partial fill crops the image instead of
    // squeezing it: a horizontal 0.25 on a 200-wide rect covers 50 units and u up to 0.25.
    for (Vector2 n : unit) out.push_back({{rect.x + n.x * rect.width, rect.y + n.y * rect.height}, n, color});
    return out;
}

}  // namespace UI

}  // namespace Engine
