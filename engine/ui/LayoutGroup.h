#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/render/Text.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Sizes a node asks of the layout group above it; a negative value is unset (counts as 0).
class LayoutElement : public Cloneable<LayoutElement> {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};


// Places the active children of its node (children with an ignoring layout element excepted). Runs in
// the layout pass of the frame (step 10), and at once through LayoutRebuilder.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange() = 0;
    // The size the group would like along an axis (0 x, 1 y), padding included.
    virtual float PreferredSize(int axis) = 0;

protected:
    std::vector<RectTransform*> Children() const;
    RectTransform* Rect() const { return ComponentType::Cast<RectTransform>(transform()); }
    float StartOffset(int axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
};

// One row (horizontal) or column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void Arrange() override;
    float PreferredSize(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct Sizes {
        float min, preferred, flexible;
    };
    Sizes ChildSizes(RectTransform* child, int axis) const;
    void Totals(int axis, float& min, float& preferred, float& flexible) const;
    void AlongAxis(int axis);
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    float PreferredSize(int axis) override;

private:
    int Columns(int count) const;
};

// Resizes its node to the preferred size of the layout group on it.
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fit();
};

class LayoutRebuilder {
public:
    // Lays out `rect`'s subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace Engine
