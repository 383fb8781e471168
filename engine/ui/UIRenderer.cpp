#include "engine/ui/UIRenderer.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// What a node's ancestors give its drawing: the canvas groups' alpha and the masks' clip.
struct Inherited {
    float alpha = 1.0f;
    bool clipped = false;
    UIRect clip;
};

// The node's own groups and mask on top of what its parent passed down, the same product and
// intersection as CanvasGroup::AlphaOf and RectMask2D::ClipRectOf work out from the node up, but
// made once per node of a walk instead of once per node and ancestor.
Inherited Apply(const GameObject* node, const Inherited& parent) {
    Inherited out = parent;
    float own = 1.0f;
    bool ignoreParents = false;
    bool masks = false;
    for (const auto& c : node->components()) {
        if (const auto* g = ComponentType::Cast<CanvasGroup>(c.get()); g != nullptr && g->isActiveAndEnabled()) {
            own *= g->alpha;
            ignoreParents = ignoreParents || g->ignoreParentGroups;
        }
        if (const auto* m = ComponentType::Cast<RectMask2D>(c.get()); m != nullptr && m->isActiveAndEnabled()) masks = true;
    }
    out.alpha = ignoreParents ? own : parent.alpha * own;
    const auto* rt = ComponentType::Cast<RectTransform>(node->transform());
    if (masks && rt != nullptr) {
        const UIRect r = rt->ScreenRect();
        if (!out.clipped) {
            out.clip = r;
            out.clipped = true;
        } else {
            const float x0 = std::max(out.clip.x, r.x);
            const float y0 = std::max(out.clip.y, r.y);
            const float x1 = std::min(out.clip.x + out.clip.width, r.x + r.width);
            const float y1 = std::min(out.clip.y + out.clip.height, r.y + r.height);
            out.clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
    }
    return out;
}

// `node` is active in the hierarchy; its children are when they are active themselves.
void DrawSubtree(Renderer& renderer, GameObject* node, const GameObject* from, const Inherited& parent) {
    if (Canvas::StartsOwnDrawing(node, from)) return;
    const Inherited here = Apply(node, parent);
    if (!(here.alpha <= 0.0f)) {
        for (const auto& c : node->components()) {
            auto* g = ComponentType::Cast<Graphic>(c.get());
            if (g == nullptr || !g->isActiveAndEnabled()) continue;
            g->Draw(renderer, Color{1, 1, 1, here.alpha}, here.clipped ? &here.clip : nullptr);
        }
    }
    for (const auto& child : node->children()) {
        if (child->activeSelf()) DrawSubtree(renderer, child.get(), from, here);
    }
}

}  // namespace

void UIRenderer::DrawAll(Renderer& renderer) {
    for (Canvas* canvas : Canvas::AllInDrawOrder()) {
        GameObject* root = canvas->gameObject();
        if (!root->activeInHierarchy()) continue;
        // A nested canvas with its own sorting still takes the groups and masks above it.
        Inherited above;
        if (const GameObject* parent = root->parentObject()) {
            above.alpha = CanvasGroup::AlphaOf(parent);
            above.clipped = RectMask2D::ClipRectOf(parent, above.clip);
        }
        DrawSubtree(renderer, root, root, above);
    }
}

}  // namespace Engine
