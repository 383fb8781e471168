#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// One corner of a UI triangle, in the node's local space.
struct UIVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::white();
};

// Something drawn on a canvas, and a possible target of pointer hits.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    // Whether a screen point falls on this graphic, inside every clipping mask above it.
    virtual bool Raycast(Vector2 screenPoint) const;
    // Triangles (three vertices each) in local space.
    virtual std::vector<UIVertex> BuildVertices() const;
};

// A rectangular mask: descendants are clipped to its rectangle, for drawing and for hits.
class RectMask2D : public Cloneable<RectMask2D> {
public:
    // The intersection of the masks above `node`, in screen pixels; false when there is none.
    static bool ClipRectOf(const GameObject* node, UIRect& clip);
};

// Colours the vertices of the graphic on its node from one colour to another.
class UIGradient : public Cloneable<UIGradient> {
public:
    Color from = Color::white();
    Color to = Color::white();
    bool vertical = true;  // bottom to top; otherwise left to right
    void Apply(std::vector<UIVertex>& vertices, const UIRect& rect) const;
};

}  // namespace Engine
