#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Sorting layers by name, in drawing order (earlier names are drawn first). The game's layers are
// registered at start-up; an unknown name sorts as "Default".
class SortingLayers {
public:
    static void Set(std::initializer_list<const char*> namesInOrder);
    static int IndexOf(const std::string& name);  // "Default" and unknown names: its index, 0 if absent
};

// Draws a sprite at its object's transform.
class SpriteRenderer : public Cloneable<SpriteRenderer> {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool f) { flipY_ = f; }

    const std::string& sortingLayerName() const { return sortingLayer_; }
    void setSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer_); }
    int sortingOrder() const { return order_; }
    void setSortingOrder(int o) { order_ = o; }

    SpriteDrawMode drawMode() const { return drawMode_; }
    void setDrawMode(SpriteDrawMode m) { drawMode_ = m; }
    // World size for sliced and tiled modes, stretching from the pivot.
    Vector2 size() const { return size_; }
    void setSize(Vector2 s) { size_ = s; }

    // The material shared with other renderers (may be null: plain drawing).
    const MaterialPtr& sharedMaterial() const { return material_; }
    void setSharedMaterial(MaterialPtr m) { material_ = std::move(m); ownsMaterial_ = false; }
    // This renderer's own material: copied from the shared one the first time it is asked for.
    Material& material();

private:
    SpritePtr sprite_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
    std::string sortingLayer_ = "Default";
    int order_ = 0;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_ = {1, 1};
    MaterialPtr material_;
    bool ownsMaterial_ = false;
};

}  // namespace Engine
