#pragma once

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A texture over its rect through a uv window that repeats: a window reaching past the texture's
// edge wraps around. The renderer clamps uvs, so the rect is cut into pieces at the texture seams.
class RawImage : public Cloneable<RawImage, Graphic> {
public:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};

    std::vector<UIVertex> BuildVertices() const override;
    const Texture* MainTexture() const override { return texture.get(); }
};

}  // namespace Engine
