#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace Engine {

// An axis-aligned rectangle: position of the minimum corner and size.
struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The transform of a UI node: placed inside its parent's rectangle by anchors (fractions of the parent
// rectangle), a pivot (fraction of its own rectangle), the pivot's offset from the anchor point and the
// size beyond the anchors' span. The local position follows from those values and the parent's rectangle
// whenever either changes, so code can read a placed rectangle at once.
class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setPivot(Vector2 v);
    void setAnchoredPosition(Vector2 v);
    void setSizeDelta(Vector2 v);

    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_); }
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);

    // In the node's own space, the pivot at the origin.
    UIRect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world (canvas: screen pixel) space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The node's rectangle in screen pixels, assuming no rotation.
    UIRect ScreenRect() const;
    // Copies placement from another rect.
    void CopyPlacement(const RectTransform& other);

    // Works out the local position (and the children's) from the anchors and the parent's rectangle.
    void Refresh();

    // Screen pixels to the rectangle's local space (overlay canvas: the camera is unused).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<RectTransform>(*this); }

private:
    UIRect ParentRect() const;
    UIRect RectIn(const UIRect& parentRect) const;
    // Refresh with the parent's rectangle already known (null: the parent is no rect), so a walk
    // of the tree works each rectangle out once instead of once per descendant.
    void RefreshIn(const UIRect* parentRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
};

}  // namespace Engine
