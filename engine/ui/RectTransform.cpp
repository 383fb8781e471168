/*
 * Places a UI node inside its parent's rectangle and keeps the nodes below it placed too. Each
 * setter stores its value and calls Refresh, which finds the parent's rectangle once and hands it
 * to RefreshIn to walk down the children. Sizes come from RectIn alone, so rect() depends on
 * anchors, pivot and size but not on the local position. The screen helpers build on rect() and
 * the inherited point transforms.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"

namespace Engine {

namespace {
Vector2 LerpV(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

void RectTransform::setAnchorMin(Vector2 v) { anchorMin_ = v; Refresh(); }
void RectTransform::setAnchorMax(Vector2 v) { anchorMax_ = v; Refresh(); }
void RectTransform::setPivot(Vector2 v) { pivot_ = v; Refresh(); }
void RectTransform::setAnchoredPosition(Vector2 v) { anchoredPosition_ = v; Refresh(); }
void RectTransform::setSizeDelta(Vector2 v) { sizeDelta_ = v; Refresh(); }

void RectTransform::setOffsetMin(Vector2 v) {
    // The difference is taken before either field changes, because offsetMin() reads both of them.
    const Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    // Shifting by the share beyond the pivot keeps the opposite corner still. With pivot 0.5, size
    // 100 and position 0, moving the minimum from -50 to -30 gives size 80 and position 10, so the
    // maximum stays at 50.
    anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
    Refresh();
}

void RectTransform::setOffsetMax(Vector2 v) {
    const Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2::Scale(d, pivot_);
    Refresh();
}

void RectTransform::CopyPlacement(const RectTransform& o) {
    anchorMin_ = o.anchorMin_;
    anchorMax_ = o.anchorMax_;
    pivot_ = o.pivot_;
    anchoredPosition_ = o.anchoredPosition_;
    sizeDelta_ = o.sizeDelta_;
    Refresh();
}

UIRect RectTransform::ParentRect() const {
    if (gameObject() == nullptr) return {};
    if (auto* p = ComponentType::Cast<RectTransform>(parent())) return p->rect();
    return {};
}

UIRect RectTransform::rect() const { return RectIn(ParentRect()); }

UIRect RectTransform::RectIn(const UIRect& pr) const {
    // A parent 200 wide with anchors 0 and 1 and a size delta of -20 gives 180; with pivot 0.5 the
    // rectangle then starts at -90.
    const float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::Refresh() {
    if (gameObject() == nullptr) return;
    const UIRect pr = ParentRect();
    RefreshIn(ComponentType::Cast<RectTransform>(parent()) != nullptr ? &pr : nullptr);
}

void RectTransform::RefreshIn(const UIRect* parentRect) {
    if (parentRect != nullptr) {
        const UIRect& pr = *parentRect;
        // The reference point lies between the two anchors at the pivot's fraction, so stretched
        // nodes keep their pivot in proportion. Without a parent rectangle this is skipped and the
        // local position stays as it was set.
        const Vector2 anchorRef = pr.min() + Vector2::Scale(pr.size(), LerpV(anchorMin_, anchorMax_, pivot_));
        const Vector2 p = anchorRef + anchoredPosition_;
        setLocalPosition({p.x, p.y, localPosition().z});
    }
    const UIRect own = RectIn(parentRect != nullptr ? *parentRect : UIRect{});
    for (const auto& child : gameObject()->children()) {
        // The walk stops at a child whose transform is no RectTransform, and nothing beneath it is
        // refreshed from here.
        if (auto* c = ComponentType::Cast<RectTransform>(child->transform())) c->RefreshIn(&own);
    }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const UIRect r = rect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
            TransformPoint({r.x + r.width, r.y + r.height, 0}), TransformPoint({r.x + r.width, r.y, 0})};
}

UIRect RectTransform::ScreenRect() const {
    const auto c = GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local) {
    const Vector3 p = rect.InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    local = {p.x, p.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

}  // namespace Engine
