#pragma once

#include <vector>

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// The UI image sits in Engine::UI because Engine::Image is the render layer's pixel buffer.
namespace UI {

// An image over its rect, drawn whole or partly filled. Fill origins: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 90 the corner 0 bottom-left, 1 top-left, 2 top-right, 3
// bottom-right; radial 180 the edge centre 0 bottom, 1 left, 2 top, 3 right; radial 360 the start
// direction 0 down, 1 right, 2 up, 3 left.
class Image : public Cloneable<Image, Graphic> {
public:
    std::shared_ptr<Sprite> sprite;  // none draws a flat colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    std::vector<UIVertex> BuildVertices() const override;
    const Texture* MainTexture() const override { return sprite ? sprite->texture().get() : nullptr; }

    // The filled part of `rect` as triangles; uvs span the whole image over the whole rect.
    static std::vector<UIVertex> FillVertices(const UIRect& rect, FillMethod method, int origin, float amount,
                                              bool clockwise, Color color = Color::white());

private:
    float fillAmount_ = 1.0f;
};

}  // namespace UI

}  // namespace Engine
