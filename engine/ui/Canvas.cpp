/*
 * Fits root canvases to the screen and answers questions about draw order and inherited group
 * settings. Enabling a canvas enters it in a shared list and lays it out, and disabling it takes
 * it out again. AllInDrawOrder selects from that list, while StartsOwnDrawing tells a walk of one
 * canvas which subtrees to leave to another. The CanvasGroup queries share a single upward walk.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> all;
    return all;
}

// Walks from the node to the root and stops with false as soon as f rejects an enabled group. A
// group that ignores its parents still counts itself, and so do the other groups on its node,
// since the stop is checked after the inner loop.
template <class F>
bool AllGroups(const GameObject* node, F&& f) {
    for (const GameObject* o = node; o != nullptr; o = o->parentObject()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (!f(*g)) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}
}  // namespace

float Canvas::scaleFactor() const {
    const Vector2 screen = Input::screenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: twice the reference width and half its
    // height give 1 and -1, so a match of 0.5 yields a scale of 1.
    return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

RectTransform* Canvas::rectTransform() const { return ComponentType::Cast<RectTransform>(transform()); }

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject()->parentObject(); o != nullptr; o = o->parentObject()) {
        if (auto* c = o->GetComponent<Canvas>(); c != nullptr && c->isActiveAndEnabled()) return false;
    }
    return true;
}

bool Canvas::StartsOwnDrawing(const GameObject* node, const GameObject* from) {
    if (node == from) return false;
    auto* c = node->GetComponent<Canvas>();
    return c != nullptr && c->isActiveAndEnabled() && c->overrideSorting;
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !isRootCanvas()) return;
    const float s = scaleFactor();
    const Vector2 screen = Input::screenSize();
    rt->setLocalScale({s, s, 1});
    rt->setLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0.5f, 0.5f});
    // Dividing by the scale keeps size times scale equal to the screen: 2160 pixels at scale 2 are
    // 1080 units.
    rt->setSizeDelta(screen / s);
}

void Canvas::OnEnable() {
    Canvases().push_back(this);
    Refresh();
}
void Canvas::OnDisable() { std::erase(Canvases(), this); }

std::vector<Canvas*> Canvas::AllInDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvases()) {
        if (c->drawsOnItsOwn()) out.push_back(c);
    }
    // Stability keeps canvases of equal order in the sequence in which they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

float CanvasGroup::AlphaOf(const GameObject* node) {
    float a = 1.0f;
    AllGroups(node, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject* node) {
    return AllGroups(node, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* node) {
    return AllGroups(node, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace Engine
