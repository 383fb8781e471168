#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// 9-slice border in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A region of a texture with a pivot and a scale from pixels to world units.
class Sprite {
public:
    // The region defaults to the whole texture; the pivot is normalised (0.5, 0.5 is the centre).
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    static std::shared_ptr<Sprite> Create(TexturePtr texture, RectInt rect, Vector2 pivot, float pixelsPerUnit,
                                          SpriteBorder border = {});

    const TexturePtr& texture() const { return texture_; }
    RectInt rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    SpriteBorder border() const { return border_; }
    // Size in world units at scale 1.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // The region as a uv rectangle of the texture.
    Rect uvRect() const;

private:
    TexturePtr texture_;
    RectInt rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    SpriteBorder border_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace Engine
