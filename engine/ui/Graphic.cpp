/*
 * Builds, fades, clips and draws a rectangular UI element, and tests hits against its rectangle
 * and the masks around it. Draw takes local vertices from BuildVertices, applies the gradient,
 * transforms and tints them, and clips last. That order matters, because the gradient measures
 * positions against the local rectangle while the clip rectangle is compared with transformed
 * ones. CrossFadeAlpha sets up a fade, Update moves renderAlpha_ along it, and Draw multiplies
 * that value into the vertex alpha.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || !RectTransform::RectangleContainsScreenPoint(*rt, screenPoint)) return false;
    UIRect clip;
    // A false result means that no mask applies; clip is then never filled in and must not be
    // read.
    return !RectMask2D::ClipRectOf(gameObject(), clip) || clip.Contains(screenPoint);
}

std::vector<UIVertex> Graphic::BuildVertices() const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return {};
    const UIRect r = rt->rect();
    const UIVertex a{{r.x, r.y}, {0, 0}, color};
    const UIVertex b{{r.x, r.y + r.height}, {0, 1}, color};
    const UIVertex c{{r.x + r.width, r.y + r.height}, {1, 1}, color};
    const UIVertex d{{r.x + r.width, r.y}, {1, 0}, color};
    // Two triangles share the diagonal from a to c. ClipTriangles relies on this plain list, in
    // which every three vertices form one triangle.
    return {a, b, c, a, c, d};
}

void Graphic::CrossFadeAlpha(float target, float duration, bool ignoreTimeScale) {
    // Starting from the alpha shown now lets a new fade interrupt a running one without a jump.
    fadeFrom_ = renderAlpha_;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    fadeRealTime_ = ignoreTimeScale;
    fading_ = true;
    // A fade without length ends here, which also keeps Update from dividing by zero.
    if (duration <= 0.0f) {
        renderAlpha_ = target;
        fading_ = false;
    }
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeRealTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Clamping makes the last step land on the target however long the frame was: 0.6 s into a
    // fade of 0.5 s gives 1, not 1.2.
    const float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
    renderAlpha_ = Mathf::LerpUnclamped(fadeFrom_, fadeTo_, t);
    if (t >= 1.0f) fading_ = false;
}

void Graphic::Draw(Renderer& renderer, Color tint, const UIRect* clip) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    std::vector<UIVertex> tris = BuildVertices();
    if (auto* gradient = GetComponent<UIGradient>(); gradient != nullptr && gradient->isActiveAndEnabled()) {
        gradient->Apply(tris, rt->rect());
    }
    const Affine toWorld = rt->LocalToWorldForDrawing();
    for (UIVertex& v : tris) {
        const Vector3 w = toWorld.Apply({v.position.x, v.position.y, 0});
        v.position = {w.x, w.y};
        const Color t = transitionTint;
        v.color = {v.color.r * tint.r * t.r, v.color.g * tint.g * t.g, v.color.b * tint.b * t.b,
                   v.color.a * tint.a * t.a * renderAlpha_};
    }
    if (clip != nullptr) tris = ClipTriangles(tris, *clip);
    if (tris.empty()) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(tris.size());
    for (const UIVertex& v : tris) {
        indices.push_back(static_cast<int>(vertices.size()));
        vertices.push_back({v.position, v.color, v.uv});
    }
    DrawTag tag;
    tag.kind = DrawKind::Image;
    tag.label = name();
    renderer.DrawGeometry(MainTexture(), vertices, indices, tag);
    const float grey = material ? Mathf::Clamp01(material->GetFloat("_GrayscaleAmount", 0.0f)) : 0.0f;
    if (grey <= 0.0f) return;
    // Without shaders the grey is a second pass over the first, which mixes the two by the amount.
    const Texture* texture = MainTexture();
    // A texture that has no grey counterpart keeps the coloured first pass.
    if (texture != nullptr && texture->grey() == nullptr) return;
    for (Vertex& v : vertices) {
        if (texture == nullptr) {
            // The weights add up to 1, so white stays white, while pure red becomes 0.299. This is
            // needed only without a texture; otherwise the grey texture is drawn with the tint
            // unchanged.
            const float luma = 0.299f * v.color.r + 0.587f * v.color.g + 0.114f * v.color.b;
            v.color = {luma, luma, luma, v.color.a};
        }
        // The amount becomes the opacity of the second pass: 0.25 on an opaque vertex draws the
        // grey at alpha 0.25.
        v.color.a *= grey;
    }
    renderer.DrawGeometry(texture != nullptr ? texture->grey() : nullptr, vertices, indices, tag);
}

namespace {
// Position, texture coordinates and colour move by the same t, so the image does not shift or
// change colour where it is cut.
UIVertex Mix(const UIVertex& a, const UIVertex& b, float t) {
    return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
            {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t},
            Color::LerpUnclamped(a.color, b.color, t)};
}

// Keeps the part of a convex polygon on the inner side of one edge of the clip rectangle.
std::vector<UIVertex> ClipEdge(const std::vector<UIVertex>& poly, int axis, float bound, bool keepBelow) {
    std::vector<UIVertex> out;
    const auto coord = [axis](const UIVertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    const auto inside = [&](const UIVertex& v) { return keepBelow ? coord(v) <= bound : coord(v) >= bound; };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const UIVertex& a = poly[i];
        const UIVertex& b = poly[(i + 1) % poly.size()];
        if (inside(a)) out.push_back(a);
        // An edge with its ends on different sides adds the crossing point. Such ends differ in
        // this coordinate, so the divisor is not zero. From 2 to 6 with a bound of 3, t is 0.25.
        if (inside(a) != inside(b)) out.push_back(Mix(a, b, (bound - coord(a)) / (coord(b) - coord(a))));
    }
    return out;
}
}  // namespace

std::vector<UIVertex> ClipTriangles(const std::vector<UIVertex>& tris, const UIRect& clip) {
    std::vector<UIVertex> out;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        std::vector<UIVertex> poly{tris[i], tris[i + 1], tris[i + 2]};
        // Each pass works on the result of the one before, so after four passes only the part
        // inside all four sides is left.
        poly = ClipEdge(poly, 0, clip.x, false);
        poly = ClipEdge(poly, 0, clip.x + clip.width, true);
        poly = ClipEdge(poly, 1, clip.y, false);
        poly = ClipEdge(poly, 1, clip.y + clip.height, true);
        // A convex polygon stays convex when cut, so a fan from its first point covers it: a
        // triangle that lost one corner has four points and gives two triangles. Fewer than three
        // points give none.
        for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
            out.push_back(poly[0]);
            out.push_back(poly[k]);
            out.push_back(poly[k + 1]);
        }
    }
    return out;
}

// Intersects the rectangles of the enabled masks from the node itself up to the root.
bool RectMask2D::ClipRectOf(const GameObject* node, UIRect& clip) {
    bool any = false;
    for (const GameObject* o = node; o != nullptr; o = o->parentObject()) {
        auto* m = o->GetComponent<RectMask2D>();
        auto* rt = ComponentType::Cast<RectTransform>(o->transform());
        if (m == nullptr || !m->isActiveAndEnabled() || rt == nullptr) continue;
        const UIRect r = rt->ScreenRect();
        if (!any) {
            clip = r;
            any = true;
            continue;
        }
        const float x0 = std::max(clip.x, r.x);
        const float y0 = std::max(clip.y, r.y);
        const float x1 = std::min(clip.x + clip.width, r.x + r.width);
        const float y1 = std::min(clip.y + clip.height, r.y + r.height);
        // Masks that do not overlap give an empty rectangle instead of a negative size: spans 0 to
        // 10 and 20 to 30 give x0 = 20, x1 = 10 and a width of 0.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return any;
}

void UIGradient::Apply(std::vector<UIVertex>& vertices, const UIRect& rect) const {
    for (UIVertex& v : vertices) {
        // A rectangle without extent along the gradient takes the from colour, which avoids a
        // division by zero.
        const float t = vertical ? (rect.height > 0 ? (v.position.y - rect.y) / rect.height : 0.0f)
                                 : (rect.width > 0 ? (v.position.x - rect.x) / rect.width : 0.0f);
        const Color g = Color::Lerp(from, to, t);
        v.color = {v.color.r * g.r, v.color.g * g.g, v.color.b * g.b, v.color.a * g.a};
    }
}

}  // namespace Engine
