/*
 * Turns a rectangle and a repeating uv window into triangles that stay inside the texture's 0 to 1
 * range. Spans cuts one axis at the whole uv numbers, and BuildVertices crosses the horizontal and
 * vertical pieces, adding six vertices for each cell. An empty window on either axis leaves
 * nothing to draw.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

namespace Engine {

namespace {
// Splits [start, start + length) of repeating uv space at whole numbers: (uv from, uv to, fraction from, fraction to).
struct Span {
    float u0, u1, f0, f1;
};
std::vector<Span> Spans(float start, float length) {
    std::vector<Span> out;
    if (length <= 0) return out;
    float u = start;
    const float end = start + length;
    while (u < end - 1e-6f && out.size() < 64) {
        const float seam = std::floor(u) + 1.0f;
        const float next = seam < end ? seam : end;
        // Taking off the whole part brings the piece back into 0 to 1. Start 0.5 with length 1
        // gives uv 0.5 to 1 over the first half of the rect, then uv 0 to 0.5 over the second.
        const float base = std::floor(u);
        out.push_back({u - base, next - base, (u - start) / length, (next - start) / length});
        u = next;
    }
    return out;
}
}  // namespace

std::vector<UIVertex> RawImage::BuildVertices() const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return {};
    const UIRect r = rt->rect();
    std::vector<UIVertex> out;
    for (const Span& sx : Spans(uvRect.x, uvRect.width)) {
        for (const Span& sy : Spans(uvRect.y, uvRect.height)) {
            const float x0 = r.x + sx.f0 * r.width, x1 = r.x + sx.f1 * r.width;
            const float y0 = r.y + sy.f0 * r.height, y1 = r.y + sy.f1 * r.height;
            const UIVertex a{{x0, y0}, {sx.u0, sy.u0}, color}, b{{x0, y1}, {sx.u0, sy.u1}, color};
            const UIVertex c{{x1, y1}, {sx.u1, sy.u1}, color}, d{{x1, y0}, {sx.u1, sy.u0}, color};
            out.insert(out.end(), {a, b, c, a, c, d});
        }
    }
    return out;
}

}  // namespace Engine
