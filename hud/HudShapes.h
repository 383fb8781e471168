#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

// White pictures painted once by the running renderer and tinted by the images that show them;
// none when the game runs without a renderer.
namespace Prefabs::HudShapes {

// The cards of the end-of-match and pause popups and the light text on them.
inline constexpr Engine::Color kCard{0.2f, 0.13f, 0.08f, 0.96f};
inline constexpr Engine::Color kCream{1.0f, 0.95f, 0.82f, 1.0f};

Engine::SpritePtr Painted(const std::string& key, int w, int h, const std::function<void(Engine::Image&)>& paint);
Engine::SpritePtr Rounded(int w, int h, float radius);
Engine::SpritePtr Disc(int diameter);
Engine::SpritePtr Ring(int diameter, float thickness);

}  // namespace Prefabs::HudShapes
