/*
 * Builds sprites from a texture region and turns that region into uv coordinates; it also holds
 * Material's lookups of named values, which return the caller's fallback for an absent name.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Material.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Vector2 pivot, float pixelsPerUnit) {
    // The size is read before the texture is moved on; a null texture gives an empty region.
    const RectInt r{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
    return Create(std::move(texture), r, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, RectInt rect, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // size() divides by this, so zero or a negative value becomes 100.
    s->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->border_ = border;
    return s;
}

Rect Sprite::uvRect() const {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    // A region at x 32, 32 wide, in a texture 128 wide gives x 0.25 and width 0.25.
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

float Material::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}
Color Material::GetColor(const std::string& name, Color fallback) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}
Vector2 Material::GetVector(const std::string& name, Vector2 fallback) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? fallback : it->second;
}

}  // namespace Engine
