/*
 * Wraps textures from the running renderer's painter in sprites, asking for the painter anew on
 * each call. Shapes are painted white because the image that shows them multiplies in its own
 * colour. Without a painter the result is a null sprite, which HudParts::Flat accepts as its
 * default and shows as plain colour.
 */
#include "hud/HudShapes.h"

#include "engine/math/Color.h"
#include "engine/render/ArtKit.h"
#include "hud/HudParts.h"

namespace Prefabs::HudShapes {

Engine::SpritePtr Painted(const std::string& key, int w, int h, const std::function<void(Engine::Image&)>& paint) {
    Engine::ArtKit* art = HudParts::Art();
    return art != nullptr ? Engine::Sprite::Create(art->Get(key, w, h, paint)) : nullptr;
}

Engine::SpritePtr Rounded(int w, int h, float radius) {
    Engine::ArtKit* art = HudParts::Art();
    return art != nullptr ? Engine::Sprite::Create(art->RoundedRect(w, h, radius, Engine::Color::white())) : nullptr;
}

Engine::SpritePtr Disc(int diameter) {
    Engine::ArtKit* art = HudParts::Art();
    return art != nullptr ? Engine::Sprite::Create(art->Circle(diameter, Engine::Color::white())) : nullptr;
}

Engine::SpritePtr Ring(int diameter, float thickness) {
    Engine::ArtKit* art = HudParts::Art();
    return art != nullptr ? Engine::Sprite::Create(art->RingTexture(diameter, thickness, Engine::Color::white())) : nullptr;
}

}  // namespace Prefabs::HudShapes
