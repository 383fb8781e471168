#include "engine/ui/UIRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {
void DrawSubtree(Renderer& renderer, GameObject* node, const GameObject* from) {
    if (!node->activeInHierarchy() || Canvas::StartsOwnDrawing(node, from)) return;
    const float alpha = CanvasGroup::AlphaOf(node);
    UIRect clip;
    const bool clipped = RectMask2D::ClipRectOf(node, clip);
    for (const auto& c : node->components()) {
        auto* g = ComponentType::Cast<Graphic>(c.get());
        if (g == nullptr || !g->isActiveAndEnabled() || alpha <= 0.0f) continue;
        g->Draw(renderer, Color{1, 1, 1, alpha}, clipped ? &clip : nullptr);
    }
    for (const auto& child : node->children()) DrawSubtree(renderer, child.get(), from);
}
}  // namespace

void UIRenderer::DrawAll(Renderer& renderer) {
    for (Canvas* canvas : Canvas::AllInDrawOrder()) DrawSubtree(renderer, canvas->gameObject(), canvas->gameObject());
}

}  // namespace Engine
