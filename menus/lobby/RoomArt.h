#pragma once

#include <string>

#include "engine/anim/Gradient.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Kovra::Verivi {

class AssetManager;

// The rooms' pictures, painted once per run: a monument for each room of the city rooms, a stadium
// for each room of the cricket rooms, the plates and colour gradient of each room and a backdrop
// per card position for both kinds. Without a renderer the lists get no pictures and the views
// draw flat colours.
class RoomArt {
public:
    // Pictures for this many rooms; a longer room table leaves the extra rooms without a card.
    static constexpr int ROOM_COUNT = 6;

    // Fills the room lists of the sprite registry.
    static void Install(AssetManager& assets);
    // The room's main colour, also without pictures.
    static Engine::Color RoomColor(int roomId);
    // A card face coloured top to bottom by the gradient; null without a renderer.
    static Engine::SpritePtr GradientFace(const Engine::Gradient& gradient, int width, int height);

    static Engine::SpritePtr Monument(int roomId, int size);
    static Engine::SpritePtr Stadium(int roomId, int size);
};

}  // namespace Kovra::Verivi
