#pragma once

#include "engine/render/Sprite.h"

namespace Engine {
class ArtKit;
}

// The chat's pictures, painted once each; none without a renderer. White shapes, tinted by the
// images that show them.
namespace Prefabs::ChatArt {

// A speech bubble w × h with its tail pointing up from its left part.
Engine::SpritePtr Bubble(Engine::ArtKit* art, int w, int h);
// The chat button's face: a speech balloon with three dots, on a round badge.
Engine::SpritePtr ButtonFace(Engine::ArtKit* art, int size);
// A panel card or row with rounded corners.
Engine::SpritePtr Card(Engine::ArtKit* art, int w, int h, float radius);
// A cross for the close button.
Engine::SpritePtr Cross(Engine::ArtKit* art, int size);

}  // namespace Prefabs::ChatArt
