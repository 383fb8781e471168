#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

// White pictures painted once by the running renderer and tinted by the images that show them;
// none when the game runs without a renderer.
namespace Prefabs::HudShapes {

Engine::SpritePtr Painted(const std::string& key, int w, int h, const std::function<void(Engine::Image&)>& paint);
Engine::SpritePtr Rounded(int w, int h, float radius);
Engine::SpritePtr Disc(int diameter);
Engine::SpritePtr Ring(int diameter, float thickness);

}  // namespace Prefabs::HudShapes
