#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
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
    // Multiplies the colour when drawn; a selectable's press and disabled feedback sets it.
    Color transitionTint = Color::white();
    // Shared by every graphic drawn with it, so one write changes them all; may be empty. Its
    // "_GrayscaleAmount" (0..1) lays the texture's grey twin, or the colour's grey, over the drawing.
    MaterialPtr material;

    RectTransform* rectTransform() const { return ComponentType::Cast<RectTransform>(transform()); }
    // Whether a screen point falls on this graphic, inside every clipping mask above it.
    virtual bool Raycast(Vector2 screenPoint) const;
    // Triangles (three vertices each) in local space.
    virtual std::vector<UIVertex> BuildVertices() const;
    // The texture the triangles sample, or null for a flat colour.
    virtual const Texture* MainTexture() const { return nullptr; }
    // Draws the graphic; `tint` carries the alphas of the canvas groups above. Texts override this.
    virtual void Draw(Renderer& renderer, Color tint, const UIRect* clip) const;

    // A linear fade of the render alpha (kept apart from the colour) from its current value; a new
    // call replaces the running one.
    void CrossFadeAlpha(float target, float duration, bool ignoreTimeScale);
    float renderAlpha() const { return renderAlpha_; }

protected:
    void Update() override;

private:
    float renderAlpha_ = 1.0f;
    float fadeFrom_ = 1.0f, fadeTo_ = 1.0f, fadeDuration_ = 0.0f, fadeElapsed_ = 0.0f;
    bool fadeRealTime_ = false;
    bool fading_ = false;
};

// Clips triangles (three vertices each, already in screen pixels) to a rectangle.
std::vector<UIVertex> ClipTriangles(const std::vector<UIVertex>& triangles, const UIRect& clip);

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
