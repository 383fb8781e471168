/*
 * Computes the sizes and positions of UI children from their parent's rect. LayoutSubtree works
 * from the top down: at each node it runs the size fitters, then the groups, then goes into the
 * active children, so each level reads rects its parent has already set. Preferred sizes flow the
 * other way, as a group asks nested groups for theirs through PreferredSize. Axis 0 is x and axis
 * 1 is y throughout, and the groups place children through SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Set(float v) { return v < 0 ? 0.0f : v; }
}  // namespace

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* rt = ComponentType::Cast<RectTransform>(transform()->GetChild(i));
        if (rt == nullptr || !rt->gameObject()->activeInHierarchy()) continue;
        auto* le = rt->gameObject()->GetComponent<LayoutElement>();
        // A disabled layout element cannot exclude its node; its ignoreLayout counts only while it
        // is active and enabled.
        if (le != nullptr && le->isActiveAndEnabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Gives 0, 0.5 or 1 as the share of free space put before the content. Relies on the anchor values
// running row by row, three to a row: value 5 gives 1 on x and 0.5 on y.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Takes the content size without padding and adds the padding itself. In a width of 300 with 10 on
// each side, centred content of 100 leaves a surplus of 180 and starts at 10 + 90 = 100. Content
// that is too large gives a negative surplus, so centred content spills over both sides equally.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float surplus = Axis(Rect()->rect().size(), axis) - (requiredWithoutPadding + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

// Children are anchored to the parent's upper-left corner; `pos` runs right (x) or down (y).
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // With both anchors on one point, sizeDelta is the child's size itself, whatever the parent
    // measures.
    child->setAnchorMin({0, 1});
    child->setAnchorMax({0, 1});
    Vector2 sd = child->sizeDelta();
    Vector2 ap = child->anchoredPosition();
    if (axis == 0) {
        sd.x = size;
        ap.x = pos + size * child->pivot().x;
    } else {
        sd.y = size;
        // Local y runs up while `pos` runs down, and the pivot is measured from the bottom, hence
        // the sign and the 1 - pivot. With pos 20, size 50 and pivot 0.5 the result is -45.
        ap.y = -pos - size * (1.0f - child->pivot().y);
    }
    child->setSizeDelta(sd);
    child->setAnchoredPosition(ap);
}

// Collects what one child asks for on an axis. A controlled child takes the largest preferred size
// among its layout element, nested group and text; one with none of these asks for 0 and gets
// space only through flexible. Preferred never falls below min, which AlongAxis relies on when it
// interpolates between them.
HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s{0, 0, 0};
    if (control) {
        if (auto* le = child->gameObject()->GetComponent<LayoutElement>(); le != nullptr && le->isActiveAndEnabled()) {
            s.min = Set(axis == 0 ? le->minWidth : le->minHeight);
            s.preferred = std::max(s.min, Set(axis == 0 ? le->preferredWidth : le->preferredHeight));
            s.flexible = Set(axis == 0 ? le->flexibleWidth : le->flexibleHeight);
        }
        if (auto* g = child->gameObject()->GetComponent<LayoutGroup>(); g != nullptr && g->isActiveAndEnabled()) {
            s.preferred = std::max(s.preferred, g->PreferredSize(axis));
        }
        if (auto* t = child->gameObject()->GetComponent<Text>(); t != nullptr && t->isActiveAndEnabled()) {
            const Vector2 p = t->preferredSize();
            s.preferred = std::max(s.preferred, axis == 0 ? p.x : p.y);
        }
    } else {
        // An uncontrolled child's current size is taken as a fixed demand, since the group will
        // not change it.
        s.min = s.preferred = Axis(child->rect().size(), axis);
    }
    // Forced expansion gives a child at least one share of the spare space; a larger flexible
    // value is kept.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::Totals(int axis, float& min, float& preferred, float& flexible) const {
    // True when the axis is the one the children are stacked on. Sizes add up along it, while
    // across it the largest child decides.
    const bool along = (axis == 1) == vertical_;
    const auto children = Children();
    min = preferred = flexible = 0;
    for (RectTransform* c : children) {
        const Sizes s = ChildSizes(c, axis);
        if (along) {
            min += s.min;
            preferred += s.preferred;
            flexible += s.flexible;
        } else {
            min = std::max(min, s.min);
            preferred = std::max(preferred, s.preferred);
            flexible = std::max(flexible, s.flexible);
        }
    }
    // Spacing lies between children only. Three children of 50 with spacing 10 and padding 5 + 5
    // prefer 150 + 20 + 10 = 180.
    if (along && !children.empty()) {
        min += spacing * static_cast<float>(children.size() - 1);
        preferred += spacing * static_cast<float>(children.size() - 1);
    }
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    min += pad;
    preferred += pad;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) {
    float mn, pref, flex;
    Totals(axis, mn, pref, flex);
    return pref;
}

void HorizontalOrVerticalLayoutGroup::AlongAxis(int axis) {
    const float size = Axis(Rect()->rect().size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool along = (axis == 1) == vertical_;
    const auto children = Children();
    if (!along) {
        const float inner = size - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
        for (RectTransform* c : children) {
            const Sizes s = ChildSizes(c, axis);
            // Across the stack each child is sized alone. With an inner size of 200, min 50 and
            // preferred 120, it gets 120, or the full 200 when flexible.
            const float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            if (control) {
                SetChildAlongAxis(c, axis, StartOffset(axis, required), required);
            } else {
                const float actual = Axis(c->rect().size(), axis);
                // The slot is the whole inner size for a flexible child, and the child keeps its
                // own size, aligned within the slot.
                const float used = s.flexible > 0 ? inner : actual;
                SetChildAlongAxis(c, axis, StartOffset(axis, used) + (used - actual) * alignment, actual);
            }
        }
        return;
    }
    float totalMin, totalPref, totalFlex;
    Totals(axis, totalMin, totalPref, totalFlex);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    const float surplus = size - totalPref;
    if (surplus > 0) {
        if (totalFlex == 0) {
            const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
            // The total already includes padding and StartOffset adds it again, so it is taken off
            // here.
            pos = StartOffset(axis, totalPref - pad);
        } else {
            // Spare space per flexible unit: 120 spare over a total of 2 gives 60 for each unit.
            flexMultiplier = surplus / totalFlex;
        }
    }
    // Below the preferred total, children shrink together towards their minimums. With size 150,
    // min 100 and preferred 200 the factor is 0.5, so each lands halfway. Equal totals would
    // divide by zero and are caught first. Below the minimum total the factor stays 0 and the
    // children overflow.
    const float minMaxLerp = totalMin == totalPref ? 0.0f : Mathf::Clamp01((size - totalMin) / (totalPref - totalMin));
    for (RectTransform* c : children) {
        const Sizes s = ChildSizes(c, axis);
        const float childSize = Mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            const float actual = Axis(c->rect().size(), axis);
            SetChildAlongAxis(c, axis, pos + (childSize - actual) * alignment, actual);
        }
        // Advances by the slot, not the child's actual size, so uncontrolled children keep their
        // alignment inside equal shares.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    // Widths are set first, so the vertical pass measures children at their new widths.
    AlongAxis(0);
    AlongAxis(1);
}

int GridLayoutGroup::Columns(int count) const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    if (constraint == Constraint::FixedRowCount) {
        const int rows = std::max(1, constraintCount);
        // Rounds up so that every child has a cell: 7 children in 3 rows need 3 columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    const float width = Rect()->rect().width - padding.left - padding.right;
    // n columns take n cells and n - 1 gaps, so adding one gap to the width makes this a plain
    // division. A width of 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small
    // addition keeps an exact fit from rounding down to 2.
    const int fit = static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

float GridLayoutGroup::PreferredSize(int axis) {
    const int n = static_cast<int>(Children().size());
    // An empty grid still reserves its columns in width, but has no rows, so its height is the
    // padding alone.
    const int cols = Columns(std::max(n, 1));
    const int rows = (n + cols - 1) / cols;
    if (axis == 0) return padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::Arrange() {
    const auto children = Children();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // Capping at the child count lets alignment act on the cells in use: two children in a grid
    // with room for five are centred as two. A short last row still starts at the first column.
    const int cols = std::min(Columns(n), n);
    const int rows = (n + cols - 1) / cols;
    const float startX = StartOffset(0, cols * cellSize.x + (cols - 1) * spacing.x);
    const float startY = StartOffset(1, rows * cellSize.y + (rows - 1) * spacing.y);
    for (int i = 0; i < n; ++i) {
        const int col = i % cols;
        const int row = i / cols;
        SetChildAlongAxis(children[i], 0, startX + (cellSize.x + spacing.x) * col, cellSize.x);
        SetChildAlongAxis(children[i], 1, startY + (cellSize.y + spacing.y) * row, cellSize.y);
    }
}

void ContentSizeFitter::Fit() {
    auto* rt = ComponentType::Cast<RectTransform>(transform());
    auto* group = GetComponent<LayoutGroup>();
    if (rt == nullptr || group == nullptr) return;
    Vector2 sd = rt->sizeDelta();
    const UIRect r = rt->rect();
    // Adds the difference instead of assigning the size, because with stretched anchors sizeDelta
    // is not the size. A rect of 300 that prefers 340 grows by 40. Both axes are measured before
    // the new size is applied.
    if (horizontalFit == FitMode::PreferredSize) sd.x += group->PreferredSize(0) - r.width;
    if (verticalFit == FitMode::PreferredSize) sd.y += group->PreferredSize(1) - r.height;
    rt->setSizeDelta(sd);
}

namespace {
// Called only for nodes active in the hierarchy, so a child is when it is active itself.
void LayoutSubtree(GameObject* node) {
    // Fitters size a node before its group places the children inside the new size.
    for (const auto& c : node->components()) {
        if (auto* f = ComponentType::Cast<ContentSizeFitter>(c.get()); f != nullptr && f->isActiveAndEnabled()) f->Fit();
    }
    for (const auto& c : node->components()) {
        if (auto* g = ComponentType::Cast<LayoutGroup>(c.get()); g != nullptr && g->isActiveAndEnabled()) g->Arrange();
    }
    // Children come last because Arrange has just set the rects that their own fitters and groups
    // read.
    for (const auto& child : node->children()) {
        if (child->activeSelf()) LayoutSubtree(child.get());
    }
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    // The full hierarchy check is made once here, at the root; a null or inactive rect is left
    // untouched.
    if (rect != nullptr && rect->gameObject()->activeInHierarchy()) LayoutSubtree(rect->gameObject());
}

}  // namespace Engine
