#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace Engine {

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || !RectTransform::RectangleContainsScreenPoint(*rt, screenPoint)) return false;
    UIRect clip;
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
    return {a, b, c, a, c, d};
}

bool RectMask2D::ClipRectOf(const GameObject* node, UIRect& clip) {
    bool any = false;
    for (const GameObject* o = node; o != nullptr; o = o->parentObject()) {
        auto* m = o->GetComponent<RectMask2D>();
        auto* rt = dynamic_cast<RectTransform*>(o->transform());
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
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return any;
}

void UIGradient::Apply(std::vector<UIVertex>& vertices, const UIRect& rect) const {
    for (UIVertex& v : vertices) {
        const float t = vertical ? (rect.height > 0 ? (v.position.y - rect.y) / rect.height : 0.0f)
                                 : (rect.width > 0 ? (v.position.x - rect.x) / rect.width : 0.0f);
        const Color g = Color::Lerp(from, to, t);
        v.color = {v.color.r * g.r, v.color.g * g.g, v.color.b * g.b, v.color.a * g.a};
    }
}

}  // namespace Engine
